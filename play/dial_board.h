#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "play/dials.h"
#include "play/room_body.h"

namespace play {

/// Dials that keep no lock: what they open stands open only while they show its answer, and every
/// view that shows it asks afresh. An answer is the values joined with "-", as "2-0-4".
template <class Room>
struct DialBoard {
  Dials dials;
  Code Room::*entry;
  std::array<std::string_view, 2> answers;

  /// Whether the board shows `answer` now.
  bool holds(const Room& room, std::string_view answer) const {
    return joined(room.*entry, "-") == answer;
  }

  void show(display::View& holder) const { dials.show(holder, holder.ancestor<Room>().*entry); }

  /// A tap on `dial`: it turns, `redraw` brings the place in line, and landing on an answer chimes,
  /// as often as it is reached.
  template <class Place>
  void turn(Place& place, display::View& dial, Rule<Place> redraw) const {
    Room& room = place.template ancestor<Room>();
    dials.turn(dial, room.*entry);
    (place.*redraw)();
    const auto shown = [&](std::string_view answer) { return holds(room, answer); };
    if (std::ranges::any_of(answers, shown)) room.soundPlaySet("se_unlock01");
  }
};

}  // namespace play
