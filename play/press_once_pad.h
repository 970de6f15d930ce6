#pragma once

#include "play/code.h"

namespace play {

/// Buttons `n0_btn`, `n1_btn`... that can each be pressed once in an attempt. A button is the lit
/// look of its key, and transparent until it is pressed. The place keeps the entry.
struct PressOncePad {
  int buttons;
  size_t most_presses;

  /// Starts a new attempt on the pad in `holder`.
  void reset(display::View& holder, Code& entry) const;
  /// Takes a tap on `button`. One press too many fails the attempt.
  void press(display::View& button, Code& entry) const;
  /// Takes a tap on OK. Anything but `solution` fails the attempt.
  [[nodiscard]] bool confirm(display::View& holder, Code& entry, const Code& solution) const;

 private:
  void fail(display::View& holder, Code& entry) const;
};

}  // namespace play
