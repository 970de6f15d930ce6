#pragma once

#include <string>
#include <vector>

#include "play/dials.h"
#include "play/room_body.h"

namespace play {

/// What a lock of texts is entered in: pads by name ("L1", "R4"), notes by pose ("up1").
using Words = std::vector<std::string>;

/// How an entry is held against its solution, which has the same form.
bool inOrder(const Code& entry, const Code& solution);
bool inOrder(const Words& entry, const Words& solution);
/// Only how often each value was pressed counts, not when.
bool sorted(const Code& entry, const Code& solution);
bool sorted(const Words& entry, const Words& solution);
/// The presses add up to `total`.
bool summed(const Code& entry, const int& total);

/// A lock that takes presses one by one into an entry that the place keeps, stated by its place
/// as one constant. The kit judges it once the entry is as long as the solution: at the press
/// itself, or later, at the release of a held control or at the end of a device clip's turn. A
/// lock with an OK is judged at the OK instead. A miss is refused aloud and the entry starts again;
/// a match solves the lock in the room, runs the place's rule that redraws it, and is heard.
/// `Room` is the room's own class; `holder` is the view that holds the lamp.
template <class Room, class Entry = Code, class Solution = Entry>
struct SequenceLock {
  using Press = Entry::value_type;

  Solution Room::*solution;
  bool Room::*solved;
  /// The child of the holder that counts the presses: frame n + 1 for n. None when empty.
  std::string_view lamp = {};
  /// The child of the holder that plays its label "miss" at a miss, so that a miss is seen as
  /// well as heard. None when empty.
  std::string_view blink = {};
  /// With an OK: the presses that an attempt takes. One more fails it.
  size_t most_presses = 0;
  /// A sliding lock keeps only the latest `window` presses, judges them at every turn, and keeps
  /// them after a miss.
  size_t window = 0;
  /// How the entry is compared with the solution: in order, sorted or summed.
  bool (*compared)(const Entry&, const Solution&) = inOrder;
  std::string_view solved_sound = "se_unlock01";

  /// Starts a new attempt: the entry empty, the lamp on frame 1.
  void reset(display::View& holder, Entry& entry) const {
    entry.clear();
    count(holder, entry);
  }

  /// A press that is judged at once. True when it solves the lock.
  template <class Place>
  bool press(Place& place, display::View& holder, Entry& entry, Press pressed,
             Rule<Place> redraw) const {
    take(entry, std::move(pressed));
    return judge(place, holder, entry, redraw);
  }

  /// A press that is judged later, or at the OK. The lamp counts it at once.
  void record(display::View& holder, Entry& entry, Press pressed) const {
    take(entry, std::move(pressed));
    if (most_presses > 0 && entry.size() > most_presses) return miss(holder, entry);
    count(holder, entry);
  }
  /// The same for a lamp that counts a press only when it is judged.
  void record(Entry& entry, Press pressed) const { take(entry, std::move(pressed)); }

  /// Judges the entry once it is as long as the solution, and a sliding one always. True when it
  /// solves the lock; a shorter entry is counted on the lamp.
  template <class Place>
  bool judge(Place& place, display::View& holder, Entry& entry, Rule<Place> redraw) const {
    if (window == 0 && entry.size() < length(holder)) {
      count(holder, entry);
      return false;
    }
    return settle(place, holder, entry, redraw);
  }

  /// Judges the entry at the OK, whatever its length: one short of `most_presses` is a miss.
  template <class Place>
  bool confirm(Place& place, display::View& holder, Entry& entry, Rule<Place> redraw) const {
    if (entry.size() < most_presses) {
      miss(holder, entry);
      return false;
    }
    return settle(place, holder, entry, redraw);
  }

 private:
  void take(Entry& entry, Press pressed) const {
    entry.push_back(std::move(pressed));
    if (window > 0 && entry.size() > window) entry.erase(entry.begin());
  }

  size_t length(const display::View& holder) const {
    if constexpr (std::is_same_v<Solution, Entry>) {
      return (holder.ancestor<Room>().*solution).size();
    } else {
      return most_presses;
    }
  }

  template <class Place>
  bool settle(Place& place, display::View& holder, Entry& entry, Rule<Place> redraw) const {
    Room& room = holder.ancestor<Room>();
    if (compared(entry, room.*solution)) {
      room.*solved = true;
      (place.*redraw)();
      room.soundPlaySet(solved_sound);
      return true;
    }
    if (window > 0) {
      refuse(holder);
    } else {
      miss(holder, entry);
    }
    return false;
  }

  void miss(display::View& holder, Entry& entry) const {
    reset(holder, entry);
    refuse(holder);
  }

  void refuse(display::View& holder) const {
    if (!blink.empty()) holder.child(blink).playFrom("miss");
    holder.ancestor<Room>().soundPlaySet("se_button01");
  }

  void count(display::View& holder, const Entry& entry) const {
    if (!lamp.empty()) holder.child(lamp).show(static_cast<int>(entry.size()) + 1);
  }
};

}  // namespace play
