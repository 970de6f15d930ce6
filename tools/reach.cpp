/*
 * Finds points at which a view takes the pointer. findAll turns a dotted path into views, while
 * both pointOn overloads and targets() rely on pointIn, which tries probes across a box until the
 * view on top satisfies a predicate. screen_ and areas_ are set in the constructor, and no method
 * here refreshes them.
 */
#include "tools/reach.h"

#include <algorithm>
#include <cmath>

#include "desktop/text.h"

namespace tools {
namespace {

using display::Point;
using display::View;

bool isWithin(const View* view, const View& outer) {
  while (view && view != &outer) view = view->parent();
  return view != nullptr;
}

// Matches the last name first, then climbs. Ancestors that match nothing are skipped, so "a.c"
// also names a c inside b inside a. Taking the nearest match is enough, as it leaves the most
// ancestors for the names still wanted.
bool answersTo(const View& view, const std::vector<std::string>& names) {
  if (names.empty() || view.name() != names.back()) return false;
  auto wanted = names.rbegin() + 1;
  for (const View* above = view.parent(); above && wanted != names.rend();
       above = above->parent()) {
    if (above->name() == *wanted) ++wanted;
  }
  return wanted == names.rend();
}

/// A button, or a region of an overview such as "p02_left". The rest only block taps.
bool isTarget(const View& view) {
  const std::string& name = view.name();
  return name.ends_with("_btn") || (name.starts_with("p0") && view.number() > 0);
}

/// Points in a unit square, from the middle outwards.
const std::vector<Point>& probes() {
  static const std::vector<Point> kProbes = [] {
    // An odd grid has a cell in the exact middle, 5.5 / 11 = 0.5, which the sort puts first.
    constexpr int kGrid = 11;
    std::vector<Point> points;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        points.push_back({(column + 0.5) / kGrid, (row + 0.5) / kGrid});
      }
    }
    std::ranges::stable_sort(points, {}, [](Point p) { return std::hypot(p.x - 0.5, p.y - 0.5); });
    return points;
  }();
  return kProbes;
}

}  // namespace

std::vector<View*> findAll(View& root, const std::string& path) {
  const std::vector<std::string> names = desktop::split(path, ".");
  std::vector<View*> views{&root};
  // Indexed because push_back may reallocate views during the walk. Appending children at the end
  // makes it breadth first.
  for (size_t i = 0; i < views.size(); ++i) {
    for (View* child : views[i]->children()) views.push_back(child);
  }
  std::erase_if(views, [&](const View* view) { return !answersTo(*view, names); });
  return views;
}

Reach::Reach(display::Stage& stage)
    : root_(stage.root()), screen_(stage.screenArea()), areas_(stage.root()) {}

std::optional<Point> Reach::pointIn(display::Rect box, Side side,
                                    const std::function<bool(const View*)>& takes) const {
  // Clipping comes before halving, so a side is half of the visible part: a box from 0 to 200 on a
  // screen starting at 100 has its left half at 100 to 150.
  box = box.intersected(screen_);
  if (box.empty()) return std::nullopt;
  if (side != Side::Any) box.width /= 2;
  if (side == Side::Right) box.x += box.width;
  for (const Point probe : probes()) {
    const Point point{box.x + probe.x * box.width, box.y + probe.y * box.height};
    if (takes(areas_.targetAt(point))) return point;
  }
  return std::nullopt;
}

std::optional<Point> Reach::pointOn(const View& view, Side side) const {
  // The first pass accepts only the view itself, the second only its descendants, hence the test
  // that starts at the target's parent.
  for (const bool own : {true, false}) {
    const auto takes = [&](const View* target) {
      return target && (own ? target == &view : isWithin(target->parent(), view));
    };
    if (side != Side::Any) {
      // A half is of all that the view holds, not of its first shape.
      display::Rect whole;
      for (const display::HitArea& area : areas_.all()) {
        if (takes(area.target)) whole = whole.united(area.bounds);
      }
      if (const std::optional<Point> point = pointIn(whole, side, takes)) return point;
      continue;
    }
    for (const display::HitArea& area : areas_.all()) {
      if (!takes(area.target)) continue;
      const auto here = [&](const View* target) { return target == area.target; };
      if (const std::optional<Point> point = pointIn(area.bounds, side, here)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Point> Reach::pointOn(const std::string& path, Side side) const {
  for (const View* view : findAll(root_, path)) {
    if (const std::optional<Point> point = pointOn(*view, side)) return point;
  }
  return std::nullopt;
}

std::vector<Reach::Target> Reach::targets() const {
  std::vector<Target> targets;
  for (const display::HitArea& area : areas_.all()) {
    // A view with several areas is listed once, but if its first area yields no point, the later
    // ones still get their turn.
    if (!isTarget(*area.target) || std::ranges::count(targets, area.target, &Target::view))
      continue;
    const std::optional<Point> point =
        pointIn(area.bounds, Side::Any, [&](const View* target) { return target == area.target; });
    if (!point) continue;
    display::Rect bounds;
    // Joins all areas of the view so that tooSmall() measures the whole: two areas of 50 by 100
    // side by side count as 100 by 100.
    for (const display::HitArea& other : areas_.all()) {
      if (other.target == area.target) bounds = bounds.united(other.bounds);
    }
    targets.push_back({area.target, bounds, *point});
  }
  return targets;
}

}  // namespace tools
