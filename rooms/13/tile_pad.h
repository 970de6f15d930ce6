#pragma once

#include "play/code.h"

namespace room13 {

/// Nine tiles `p1_btn` to `p9_btn` that each take one press in an attempt, judged as soon as the
/// last of them is pressed: there is no OK. A tile is its lit look, transparent until pressed.
/// The place keeps the entry.
struct TilePad {
  size_t buttons;

  /// Starts a new attempt on the pad in `holder`.
  void reset(display::View& holder, play::Code& entry) const;
  /// Takes a tap on `tile`. True when it completes `solution`; a wrong full entry starts afresh,
  /// refused aloud.
  [[nodiscard]] bool press(display::View& tile, play::Code& entry,
                           const play::Code& solution) const;
};

}  // namespace room13
