#pragma once

#include "play/code.h"

namespace play {

/// Whether the presses so far open a lock that takes as many as `solution` has. A wrong sequence
/// of that length is refused aloud and emptied. `lamp` shows the progress: frame n + 1 for n
/// presses.
[[nodiscard]] bool judgeSequence(Code& entry, const Code& solution, display::View& lamp);

/// Records a press of a lock that remembers only the last `length` of them.
void recordSliding(Code& entry, int press, size_t length);

}  // namespace play
