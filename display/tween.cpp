/*
 * Works out a pose between keyframes and turns poses into matrices. poseAt() finds the keys around
 * a frame, eases the fraction of the way and mixes each field.
 */
#include "display/tween.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

double ease(Easing easing, double t) {
  constexpr double kOvershoot = 1.7;
  const double rest = 1 - t;
  switch (easing) {
    case Easing::Linear: break;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - rest * rest;
    case Easing::InOut: return t * t * (3 - 2 * t);
    // Overshoots before it settles: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875, while 0 and 1
    // map to themselves.
    case Easing::Back: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
  }
  return t;
}

}  // namespace

Matrix Pose::matrix(Point pivot) const {
  Matrix result = Matrix::translation(x + pivot.x, y + pivot.y);
  if (rotation != 0) result = result * Matrix::rotation(rotation);
  if (skew != 0) result = result * Matrix::skewing(0, skew);
  return result * Matrix::scaling(scale_x, scale_y) * Matrix::translation(-pivot.x, -pivot.y);
}

Pose Tween::poseAt(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return keys.front().pose;
  if (next == keys.end()) return keys.back().pose;

  const Key& last = *std::prev(next);
  // The next key lies after `frame` and the last one doesn't, so the divisor is above 0.
  const double t =
      ease(next->easing, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
  // Under Back t can pass 1, and lerp then runs beyond the next key's value; only alpha is held to
  // its range.
  const auto mix = [&](double Pose::*field) {
    return std::lerp(last.pose.*field, next->pose.*field, t);
  };
  return {.x = mix(&Pose::x),
          .y = mix(&Pose::y),
          .scale_x = mix(&Pose::scale_x),
          .scale_y = mix(&Pose::scale_y),
          .rotation = mix(&Pose::rotation),
          .skew = mix(&Pose::skew),
          .alpha = std::clamp(mix(&Pose::alpha), 0.0, 1.0)};
}

}  // namespace display
