#pragma once

#include <string_view>
#include <vector>

#include "play/dials.h"
#include "play/room_body.h"

namespace play {

/// When a lock of dials compares its entry with its solution.
enum class Judged {
  OnOk,  ///< when the place's OK is tapped; a wrong entry is refused aloud
  Live,  ///< after every turn, silently until it matches
};

/// What a lock's dials do once it is solved.
enum class OnceSolved {
  Hidden,   ///< they leave with the frame that held them, and take no more turns
  Frozen,   ///< they stay in sight showing the solution, and take no more turns
  Turning,  ///< they turn on, and OK compares again
};

/// A lock of dials, stated by its place as one constant: the dials, the room's fields that it works
/// on, how it is judged and what becomes of it once solved. `Room` is the room's own class. The
/// place's handlers pass themselves and the view rule that a solution redraws.
template <class Room>
struct DialLock {
  Dials dials;
  Code Room::*entry;
  Code Room::*solution;
  bool Room::*solved;
  Judged judged = Judged::OnOk;
  OnceSolved once_solved = OnceSolved::Hidden;
  /// Played when a turn takes a dial round from one end of its range to the other.
  std::string_view round_sound = {};
  std::string_view solved_sound = "se_unlock01";

  /// Shows the entry on the dials in `holder`, unless they went with the solution.
  void show(display::View& holder) const {
    const Room& room = holder.ancestor<Room>();
    if (!(room.*solved && once_solved == OnceSolved::Hidden)) dials.show(holder, room.*entry);
  }

  /// A tap on `dial`; true when the dial turned. A live lock that the turn solves runs `redraw`.
  template <class Place>
  bool turn(Place& place, display::View& dial, Rule<Place> redraw = nullptr) const {
    Room& room = place.template ancestor<Room>();
    if (!takesEntries(room)) return false;
    if (dials.turn(dial, room.*entry) && !round_sound.empty()) room.soundPlaySet(round_sound);
    if (judged == Judged::Live && room.*entry == room.*solution) solve(place, room, redraw);
    return true;
  }

  /// A tap on OK: a match solves the lock and runs `redraw`, anything else is refused aloud.
  template <class Place>
  void confirm(Place& place, Rule<Place> redraw) const {
    Room& room = place.template ancestor<Room>();
    if (!takesEntries(room) || !play::confirm(place, room.*entry, room.*solution)) return;
    solve(place, room, redraw);
  }

 private:
  bool takesEntries(const Room& room) const {
    return !(room.*solved) || once_solved == OnceSolved::Turning;
  }

  template <class Place>
  void solve(Place& place, Room& room, Rule<Place> redraw) const {
    room.*solved = true;
    if (redraw) (place.*redraw)();
    room.soundPlaySet(solved_sound);
  }
};

/// A lock of dials whose lock field counts the stages passed, with a solution for each. Its dials
/// turn wherever the art offers them; each match on OK passes one stage.
template <class Room>
struct StagedDialLock {
  Dials dials;
  Code Room::*entry;
  std::vector<Code> Room::*solutions;  ///< One a stage, the first first.
  int Room::*stage;

  void show(display::View& holder) const { dials.show(holder, holder.ancestor<Room>().*entry); }

  template <class Place>
  void turn(Place& place, display::View& dial) const {
    dials.turn(dial, place.template ancestor<Room>().*entry);
  }

  /// A tap on OK: a match with this stage's solution passes the stage and runs `redraw`, anything
  /// else is refused aloud. Past the last stage there is nothing left to compare.
  template <class Place>
  void confirm(Place& place, Rule<Place> redraw) const {
    Room& room = place.template ancestor<Room>();
    const std::vector<Code>& by_stage = room.*solutions;
    const size_t passed = static_cast<size_t>(room.*stage);
    if (passed >= by_stage.size() || !play::confirm(place, room.*entry, by_stage[passed])) return;
    ++(room.*stage);
    (place.*redraw)();
    room.soundPlaySet("se_unlock01");
  }
};

}  // namespace play
