#pragma once

#include "play/dials.h"

namespace play {

/// The code of a lock of letters: letters("LRRL").
inline Code letters(std::string_view text) { return {text.begin(), text.end()}; }

enum class Verdict { Unfinished, Right, Wrong };

/// Judges a sequence of presses once it is as long as `solution`, and empties a wrong one. Until it
/// is right, `lamp` shows the progress: frame n + 1 for n presses.
Verdict judgeSequence(Code& entry, const Code& solution, display::View& lamp);

/// Records a press of a lock that remembers only the last `length` of them.
void recordSliding(Code& entry, int press, size_t length);

}  // namespace play
