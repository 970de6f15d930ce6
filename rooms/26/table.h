/*
 * Lets the player turn the moon pot's three caps, confirm them and take the fork from the opened
 * pot, with the entry, answer and solved flag all kept in the room. The overview shows the same
 * caps, so a change to the pot redraws the close-up and then the scene.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/26/scene.h"

namespace room26 {

/// The observing desk under the telescope: the moon pot with its three caps, and the log.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
    closeUp("pot_btn", &Table::viewPotCheck);
    onZoomTap("c#_btn", &Table::potCapTurnCheck);
    onZoomTap("ok_btn", &Table::potOkBtnClick);
    onZoomTap("fork_btn", &Table::itemForkCheck);
  }

 private:
  static constexpr play::DialLock<Room> kPot{.dials = Scene::kCaps,
                                             .entry = &Room::pot_input_array,
                                             .solution = &Room::pot_pass_array,
                                             .solved = &Room::pot_pass_lock,
                                             .once_solved = play::OnceSolved::Frozen};

  void viewMainPlaceCheck() override {
    scene().viewPotCheck(main("pot_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit7_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    // The scene's redraw does not cover the can opener, so this place's view is redrawn directly.
    viewMainPlaceCheck();
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }

  void potCapTurnCheck(View& cap) {
    // Nothing is redrawn unless the lock reports a turn.
    if (kPot.turn(*this, cap)) viewPotAllCheck();
  }

  void potOkBtnClick() { kPot.confirm(*this, &Table::viewPotAllCheck); }

  void itemForkCheck() {
    room().itemGetSet("fork01");
    viewPotAllCheck();
  }

  void viewPotCheck() {
    scene().viewPotCheck(zoom());
    scene().viewFrogCheck(zoom("frog_mc"));
    // Frame 1 means the pot is still unsolved, the only state in which the confirm button is set
    // up. The pot must be drawn first, since that picks the frame.
    if (zoom().frame() == 1) zoom("ok_btn").makeSingleTarget();
  }

  void viewPotAllCheck() {
    viewPotCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room26
