#pragma once

#include <vector>

#include "display/space.h"
#include "display/view.h"

namespace display {

struct HitArea {
  View* target;   ///< The view that an event here names.
  Polygon shape;  ///< In stage units.
  Rect bounds;    ///< Of the shape, less what a camera cuts off.
};

/// All that takes the pointer in a visible tree at one moment, bottom first.
class HitAreas {
 public:
  explicit HitAreas(View& root);

  const std::vector<HitArea>& all() const { return areas_; }
  View* targetAt(Point point) const;

 private:
  std::vector<HitArea> areas_;
};

/// The bounds of the hit shapes in `view`, with `matrix` applied.
Rect hitBounds(const View& view, const Matrix& matrix);

}  // namespace display
