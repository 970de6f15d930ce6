#pragma once

#include <chrono>
#include <cstdint>

#include "display/stage.h"

namespace desktop {

/// Says when frames are due. Each is counted from one starting time, so that none drifts.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time start) : start_(start) {}

  Time next() const {
    return start_ +
           std::chrono::nanoseconds(std::chrono::seconds(frames_ + 1)) / display::Stage::kFrameRate;
  }

  /// How many frames to run now. A hitch is made up for; a long pause is not.
  int take(Time now) {
    constexpr int kMostAtOnce = 6;
    int due = 0;
    for (; next() <= now && due < kMostAtOnce; ++due) ++frames_;
    if (next() > now) return due;
    *this = FramePacer(now);
    return 1;
  }

 private:
  Time start_;
  std::int64_t frames_ = 0;
};

}  // namespace desktop
