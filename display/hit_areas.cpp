/*
 * Flattens a view tree into polygons in stage units, bottom first, and answers pointer queries by
 * searching that list from its end. One recursive walk feeds both the list and the bounds query,
 * and its result is a snapshot: views that move or change frame afterwards don't update it.
 */
#include "display/hit_areas.h"

namespace display {
namespace {

void collect(const View& view, const Space& space, const View* single, std::vector<HitArea>& out) {
  // The outermost single-target view wins: once set, `single` goes down unchanged and every shape
  // below names it.
  if (!single && view.isSingleTarget()) single = &view;
  const auto descend = [&](const View& child, const Space& inner) {
    if (child.visible()) collect(child, inner * child.pose().matrix(), single, out);
  };

  const std::vector<Placement>& placements = view.symbol().placements;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& placement = placements[i];
    const auto* polygon = std::get_if<Polygon>(&placement.content);
    if (const View* child = view.placed(i)) {
      descend(*child, space.through(placement, view.frame()));
    } else if (polygon && placement.frames[view.frame()]) {
      const Space inner = space.through(placement, view.frame());
      Polygon shape = inner.matrix.map(*polygon);
      const Rect whole = boundsOf(shape);
      // Only HitAreas hands targets out, and it was given a tree that may be changed.
      out.push_back({const_cast<View*>(single ? single : &view), std::move(shape),
                     whole.intersected(inner.clip.value_or(whole))});
    }
  }
  for (const auto& child : view.added()) descend(*child, space);
}

}  // namespace

HitAreas::HitAreas(View& root) { collect(root, {root.toStage(), {}}, nullptr, areas_); }

View* HitAreas::targetAt(Point point) const {
  for (auto area = areas_.rbegin(); area != areas_.rend(); ++area) {
    if (area->bounds.contains(point) && contains(area->shape, point)) return area->target;
  }
  return nullptr;
}

// `view` itself is measured even when invisible, since the walk tests visibility on descendants
// only; without hit shapes the result is the zero rectangle.
Rect hitBounds(const View& view, const Matrix& matrix) {
  std::vector<HitArea> areas;
  collect(view, {matrix, {}}, nullptr, areas);
  Rect bounds;
  for (const HitArea& area : areas) bounds = bounds.united(area.bounds);
  return bounds;
}

}  // namespace display
