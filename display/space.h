#pragma once

#include <optional>

#include "display/symbol.h"

namespace display {

/// A coordinate system met on the way down the tree, and the part of the stage it may cover.
struct Space {
  Matrix matrix;             ///< To stage units.
  std::optional<Rect> clip;  ///< In stage units.
  bool operator==(const Space&) const = default;

  Space operator*(const Matrix& inner) const { return {matrix * inner, clip}; }

  /// The space of what `placement` holds: on `frame`, or without one as drawn, ignoring tweens.
  Space through(const Placement& placement, std::optional<int> frame) const {
    Space inner = *this;
    for (const Mount& mount : placement.mounts) {
      inner.matrix = inner.matrix * (frame ? mount.matrixAt(*frame) : mount.matrix);
      if (!mount.clip) continue;
      const Rect window = inner.matrix.map(*mount.clip);
      inner.clip = inner.clip ? inner.clip->intersected(window) : window;
    }
    return inner;
  }
};

}  // namespace display
