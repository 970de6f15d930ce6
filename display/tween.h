#pragma once

#include <vector>

#include "display/geometry.h"

namespace display {

/// How a thing departs from the way the art drew it. Angles are in degrees.
struct Pose {
  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;
  double skew = 0;  ///< Vertical shear, which makes a narrowing door look as if it swings.
  double alpha = 1;

  Matrix matrix(Point pivot = {}) const;
};

enum class Easing { Linear, In, Out, InOut, Back };

/// A pose that changes with the frame of the view that holds it.
struct Tween {
  struct Key {
    int frame = 1;
    Pose pose;
    Easing easing = Easing::Linear;  ///< Of the way from the key before to this one.
  };

  Point pivot;
  std::vector<Key> keys;  ///< At least one, by rising frame.

  /// The first key's pose holds before it, and the last key's after it.
  Pose poseAt(int frame) const;
};

}  // namespace display
