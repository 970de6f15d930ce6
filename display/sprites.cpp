/*
 * Turns a view tree into flat lists of pictures to draw: one for what shows now, one for what a
 * few jumps could bring. Both walks follow placements and then added children, which gives
 * bottom-first order, and carry coordinate spaces down with them. The first multiplies poses,
 * tweens and alphas; the second works at rest and also descends into symbols that have no view
 * yet.
 */
#include "display/sprites.h"

#include <algorithm>
#include <tuple>

namespace display {
namespace {

using PicturePointer = std::shared_ptr<const Picture>;

class Visible {
 public:
  std::vector<Sprite> sprites;

  /// `state` is a sprite without a picture: all that the views above contribute.
  void add(const View& view, Sprite state) {
    state.space = state.space * view.pose().matrix();
    state.alpha *= view.alpha();
    if (!view.visible() || state.alpha <= 0) return;
    // The first translucent level opens a group and hands its alpha over, so a view at 0.5 gives
    // group_alpha 0.5 and its contents restart at 1. A child at 0.8 inside it stays in that group,
    // with its own alpha of 0.8.
    if (state.alpha < 1 && state.group == 0) {
      state.group = ++groups_;
      state.group_alpha = state.alpha;
      state.alpha = 1;
    }

    const std::vector<Placement>& placements = view.symbol().placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const Placement& placement = placements[i];
      if (!placement.frames[view.frame()]) continue;
      Sprite inner = state;
      inner.space = state.space.through(placement, view.frame());
      inner.rest = state.rest.through(placement, std::nullopt);
      for (const Mount& mount : placement.mounts) inner.alpha *= mount.alphaAt(view.frame());

      if (const View* child = view.placed(i)) {
        add(*child, inner);
      } else if (const auto* picture = std::get_if<PicturePointer>(&placement.content)) {
        inner.picture = *picture;
        if (inner.alpha > 0) sprites.push_back(std::move(inner));
      }
    }
    for (const auto& child : view.added()) add(*child, state);
  }

 private:
  int groups_ = 0;
};

class Upcoming {
 public:
  struct Candidate {
    Sprite sprite;
    int depth;  // of the view that would have to jump: the player is busy with the deepest
    int jumps;
  };
  std::vector<Candidate> candidates;

  /// `view` is the symbol's instance on the stage, or none for a view that a jump would make.
  void add(const Symbol& symbol, const View* view, const Space& rest, int depth, int jumps) {
    constexpr int kMostJumps = 2;
    const auto isShown = [&](const Placement& placement) {
      return placement.frames[view ? view->frame() : 1];
    };
    // A view that would show nothing is sure to be sent elsewhere at once.
    const int jump = view || std::ranges::any_of(symbol.placements, isShown) ? 1 : 0;
    for (size_t i = 0; i < symbol.placements.size(); ++i) {
      const Placement& placement = symbol.placements[i];
      const bool shown = isShown(placement);
      const int cost = jumps + (shown ? 0 : jump);
      // Where jumps aren't free, a child hidden on the view's current frame costs 1 and something
      // hidden on that child's first frame costs 2. A further hidden level would cost 3 and is cut
      // here, before its symbol is loaded.
      if (cost > kMostJumps || (!shown && placement.one_of_many)) continue;

      const Space inner = rest.through(placement, std::nullopt);
      if (const auto* picture = std::get_if<PicturePointer>(&placement.content)) {
        candidates.push_back({{*picture, inner, inner}, depth, cost});
      } else if (const auto* lazy = std::get_if<LazySymbol>(&placement.content)) {
        // Without a view, depth stays that of the nearest existing view, since that is the one
        // that has to jump.
        const View* child = view ? view->placed(i) : nullptr;
        add(*lazy->get(), child, inner, child ? depth + 1 : depth, cost);
      }
    }
    if (!view) return;
    for (const auto& child : view->added()) {
      add(child->symbol(), child.get(), rest, depth + 1, jumps);
    }
  }
};

}  // namespace

std::vector<Sprite> visibleSprites(const View& root) {
  Visible visible;
  visible.add(root, {});
  return std::move(visible.sprites);
}

std::vector<UpcomingSprite> upcomingSprites(const View& root) {
  Upcoming upcoming;
  upcoming.add(root.symbol(), &root, {}, 0, 0);
  // Fewest jumps first, then deepest; a stable sort keeps the drawing order among equals.
  std::ranges::stable_sort(upcoming.candidates, {}, [](const Upcoming::Candidate& candidate) {
    return std::tuple(candidate.jumps, -candidate.depth);
  });
  std::vector<UpcomingSprite> sprites;
  for (auto& candidate : upcoming.candidates) {
    sprites.push_back({std::move(candidate.sprite), candidate.jumps});
  }
  return sprites;
}

}  // namespace display
