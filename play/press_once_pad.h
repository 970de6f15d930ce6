#pragma once

#include <span>
#include <string>

#include "play/sequence.h"

namespace play {

/// Pads that can each be pressed once in an attempt: numbered `<prefix><first>_btn` to
/// `<prefix><last>_btn`, entering their numbers, or named `<name>_btn`, entering their names. A
/// pad is the lit look of its key, and transparent until it is pressed; a miss lets every pad up
/// again. Otherwise it is judged and solved as a SequenceLock, whose fields these are. The pads lie
/// in one view with the lamp, if any.
template <class Room, class Entry = Code, class Solution = Entry>
struct PressOncePad {
  Solution Room::*solution;
  bool Room::*solved;
  std::string_view prefix = "n";
  int first = 1;
  int last = 0;
  std::span<const std::string_view> names = {};
  std::string_view lamp = {};
  std::string_view blink = {};
  size_t most_presses = 0;
  /// How the entry is compared with the solution: in order, sorted or summed.
  bool (*compared)(const Entry&, const Solution&) = inOrder;
  std::string_view solved_sound = "se_unlock01";

  /// Starts a new attempt on the pad in `holder`.
  void reset(display::View& holder, Entry& entry) const {
    lock().reset(holder, entry);
    forEachPad(holder, [](display::View& pad) {
      pad.makeSingleTarget();
      pad.setAlpha(0);
    });
  }

  /// Takes a tap on `pad`, judged at once. True when it solves the lock.
  template <class Place>
  bool press(Place& place, display::View& pad, Entry& entry, Rule<Place> redraw) const {
    if (pad.alpha() > 0) return false;
    pad.setAlpha(1);
    display::View& holder = *pad.parent();
    const bool solved_now = lock().press(place, holder, entry, pressOf(pad), redraw);
    if (!solved_now) letUpAfterMiss(holder, entry);
    return solved_now;
  }

  /// Takes a tap on `pad`, for the OK to judge. One press too many fails the attempt.
  void press(display::View& pad, Entry& entry) const {
    if (pad.alpha() > 0) return;
    pad.setAlpha(1);
    display::View& holder = *pad.parent();
    lock().record(holder, entry, pressOf(pad));
    letUpAfterMiss(holder, entry);
  }

  /// Takes a tap on OK. Anything but the solution fails the attempt.
  template <class Place>
  bool confirm(Place& place, display::View& holder, Entry& entry, Rule<Place> redraw) const {
    const bool solved_now = lock().confirm(place, holder, entry, redraw);
    if (!solved_now) letUpAfterMiss(holder, entry);
    return solved_now;
  }

 private:
  SequenceLock<Room, Entry, Solution> lock() const {
    return {.solution = solution,
            .solved = solved,
            .lamp = lamp,
            .blink = blink,
            .most_presses = most_presses,
            .compared = compared,
            .solved_sound = solved_sound};
  }

  typename Entry::value_type pressOf(const display::View& pad) const {
    if constexpr (std::is_same_v<Entry, Words>) {
      return pad.name().substr(0, pad.name().find('_'));
    } else {
      return pad.number();
    }
  }

  template <class Function>
  void forEachPad(display::View& holder, Function function) const {
    for (const std::string_view name : names) function(holder.child(std::string(name) + "_btn"));
    if (!names.empty()) return;
    for (int number = first; number <= last; ++number) {
      function(holder.child(display::numbered(prefix, number, "_btn")));
    }
  }

  /// Of the presses that solve nothing, only a miss leaves the entry empty.
  void letUpAfterMiss(display::View& holder, Entry& entry) const {
    if (entry.empty()) reset(holder, entry);
  }
};

}  // namespace play
