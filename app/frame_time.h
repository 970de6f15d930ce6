#pragma once

#include "display/stage.h"

namespace app {

constexpr int seconds(int count) { return count * display::Stage::kFrameRate; }

/// Counts one frame. True on the frame after `limit`, when the count starts again.
inline bool countPast(int& count, int limit) {
  const bool past = count >= limit;
  count = past ? 0 : count + 1;
  return past;
}

}  // namespace app
