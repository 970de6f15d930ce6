/*
 * Runs the table's can, opener and coconut pot. A turn button records a letter and starts the
 * pot's animation; the clip reports the end of the turn, and only then is the entry judged against
 * the Room's code. The entry belongs to Table, while the solved flag belongs to the Room and so
 * can be read by the Scene's checks.
 */
#pragma once

#include "play/device_turn.h"
#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/07/scene.h"

namespace room07 {

/// The can, its opener, and the coconut pot, which opens to five turns left and right.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    onMainCan(6, &Table::viewMainPlaceAllCheck);
    closeUp("coconut_btn", &Table::coconutInputReset, &Table::viewCoconutCheck);
    onZoomTap("turn_L_btn", &Table::coconutTurnCheck);
    onZoomTap("turn_R_btn", &Table::coconutTurnCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
  }

  /// The pot's clip calls this when a turn has played to its end.
  void coconutTurnFinishCheck() {
    kTurn.finish(*this, zoom());
    // Judging here and not in coconutTurnCheck lets the last turn play out before the pot can
    // open.
    kCoconut.judge(*this, zoom(), coconut_input_array, &Table::viewCoconutAllCheck);
  }

 private:
  // The window matches the length of the code RLLRL, so the latest five turns count: R followed by
  // R, L, L, R, L opens the pot on the sixth turn.
  static constexpr size_t TURN_MAX = 5;
  static constexpr play::DeviceTurn kTurn{.rest = 1};
  static constexpr play::SequenceLock<Room> kCoconut{.solution = &Room::coconut_pass_array,
                                                     .solved = &Room::coconut_pass_lock,
                                                     .window = TURN_MAX,
                                                     .solved_sound = "se_object01"};

  void viewMainPlaceCheck() override {
    scene().viewCannedCheck(main());
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewCoconutCheck(main("coconut_mc"));
  }

  // The can.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The coconut pot.

  void coconutInputReset() { coconut_input_array.clear(); }

  // Both buttons share this handler, and a name other than turn_L_btn counts as R. The letter is
  // stored as a char for the code and passed as text to pick the clip's turn.
  void coconutTurnCheck(View& button) {
    const std::string_view letter = button.name() == "turn_L_btn" ? "L" : "R";
    kCoconut.record(coconut_input_array, letter.front());
    kTurn.start(*this, zoom(), letter);
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewCoconutAllCheck();
  }

  // The close-up has its own flamingo clip, which needs the battery check as well as the pot's.
  void viewCoconutCheck() {
    scene().viewCoconutCheck(zoom());
    scene().viewFlamingoCheck(zoom("flamingo_mc"));
  }

  void viewCoconutAllCheck() {
    viewCoconutCheck();
    scene().viewRoomAllCheck();
  }

  play::Code coconut_input_array;  ///< The latest turns, oldest first.
};

}  // namespace room07
