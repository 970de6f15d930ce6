#pragma once

#include "play/device_turn.h"
#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/27/scene.h"

namespace room27 {

/// The writing desk: the frog's diary, and the turning drum that takes the cabinet's crank.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    closeUp("turn_btn", &Table::viewTurnCheck);
    closeUp("book_btn");
    onZoomBook("book");
    onZoomTap("turn_handle_btn", &Table::turnHandleCheck);
    onZoomTap("turn_L_btn", &Table::turnStartCheck);
    onZoomTap("turn_R_btn", &Table::turnStartCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
  }

  /// The drum's clip calls this when a turn has played to its end.
  void turnFinishCheck() {
    kTurn.finish(*this, zoom());
    kTurnLock.judge(*this, zoom(), turn_input_array, &Table::viewTurnAllCheck);
  }

 private:
  static constexpr play::DeviceTurn kTurn{.rest = "input", .hidden = {"turn_L_btn", "turn_R_btn"}};
  static constexpr play::SequenceLock<Room> kTurnLock{.solution = &Room::turn_pass_array,
                                                      .solved = &Room::turn_pass_lock,
                                                      .lamp = "lamp_mc",
                                                      .blink = "lamp_mc"};

  void viewMainPlaceCheck() override {
    scene().viewWordCheck(main("word_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewTurnCheck(main("turn_mc"));
    scene().viewSkylightCheck(main("skylight_mc"));
  }

  void turnHandleCheck() {
    if (!room().consume("handle09")) return;
    viewTurnAllCheck();
    soundPlaySet("se_object01");
  }

  /// A tap on a signpost: the turn counts on the lamps at once, and is judged when it has played.
  void turnStartCheck(View& button) {
    const std::string_view side = button.name() == "turn_L_btn" ? "L" : "R";
    kTurnLock.record(zoom(), turn_input_array, side.front());
    kTurn.start(*this, zoom(), side);
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewTurnAllCheck();
  }

  void turnBtnReset() { kTurnLock.reset(zoom(), turn_input_array); }

  void viewTurnCheck() {
    scene().viewTurnCheck(zoom());
    if (zoom().label() != "input") return;
    zoom("turn_L_btn").makeSingleTarget();
    zoom("turn_R_btn").makeSingleTarget();
    turnBtnReset();
  }

  void viewTurnAllCheck() {
    viewTurnCheck();
    scene().viewRoomAllCheck();
  }

  play::Code turn_input_array;  ///< The turns of this attempt, as "L" and "R".
};

}  // namespace room27
