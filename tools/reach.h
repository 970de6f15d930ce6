#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/hit_areas.h"
#include "display/stage.h"

namespace tools {

/// Nothing tappable may be smaller than this a side, in stage units.
constexpr double kSmallestTarget = 88;

/// The views that `path` names, shallowest first. Each of its dotted names is a descendant of the
/// one before.
std::vector<display::View*> findAll(display::View& root, const std::string& path);

/// What a finger can reach on the stage at one moment.
class Reach {
 public:
  enum class Side { Any, Left, Right };

  struct Target {
    display::View* view;
    display::Rect bounds;
    display::Point point;

    bool tooSmall() const { return std::min(bounds.width, bounds.height) < kSmallestTarget - 0.01; }
  };

  explicit Reach(display::Stage& stage);

  /// A point where `view`, or else something inside it, takes the pointer. A side is that half of
  /// the view's whole hit area.
  std::optional<display::Point> pointOn(const display::View& view, Side side = Side::Any) const;
  /// The same for the first view that `path` names and that has one.
  std::optional<display::Point> pointOn(const std::string& path, Side side = Side::Any) const;
  /// Every reachable button and place region.
  std::vector<Target> targets() const;

 private:
  /// A point in `box`, or in that half of it, where the view on top is one that `takes`.
  std::optional<display::Point> pointIn(
      display::Rect box, Side side, const std::function<bool(const display::View*)>& takes) const;

  display::View& root_;
  display::Rect screen_;
  display::HitAreas areas_;
};

}  // namespace tools
