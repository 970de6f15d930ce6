#pragma once

#include <string_view>

#include "play/code.h"

namespace play {

/// A row of buttons `<prefix>1_btn`, `<prefix>2_btn`... that each cycle through the same values.
/// The entry that they show is kept by the room.
struct Dials {
  std::string_view prefix;
  int lowest = 0;  ///< Shown by frame 1.
  int highest;
  /// The child of a dial whose frames show the value; empty when the dial's own do.
  std::string_view picture = {};

  /// Makes the dials in `holder` single targets, and shows `entry` on them.
  void show(display::View& holder, const Code& entry) const;
  /// Moves the tapped `dial` on by one, in `entry` and on the screen.
  void turn(display::View& dial, Code& entry) const;
};

}  // namespace play
