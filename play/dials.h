#pragma once

#include <string_view>
#include <type_traits>

#include "play/code.h"

namespace play {

/// A view rule of a place, given to the kit to run when a lock opens. `Place` is never deduced from
/// it, so a rule of a base class serves as well.
template <class Place>
using Rule = std::type_identity_t<void (Place::*)()>;

/// A row of buttons `<prefix>1_btn`, `<prefix>2_btn`... that each cycle through the same values.
/// The entry that they show is kept by the room.
struct Dials {
  enum class Turning { Up, Down };

  std::string_view prefix;
  int lowest = 0;  ///< Shown by frame 1.
  int highest;
  /// The child of a dial whose frames show the value; empty when the dial's own do.
  std::string_view picture = {};
  /// The ending of a view beside each dial that shows its value in place of the dial: "_mc" puts
  /// the value of `t2_btn` on `t2_mc`. Such views may also stand where there are no buttons.
  std::string_view display = {};
  /// Up runs lowest, ..., highest, lowest; Down the other way.
  Turning turning = Turning::Up;

  /// Makes the dials in `holder` single targets, and shows `entry` on them.
  void show(display::View& holder, const Code& entry) const;
  /// Moves the tapped `dial` on by one, in `entry` and on the screen. True when it went round
  /// from one end of the range to the other.
  bool turn(display::View& dial, Code& entry) const;
};

}  // namespace play
