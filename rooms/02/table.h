/*
 * Runs the desk entirely in the main picture, with no close-ups. The bowl opens by a plain flag in
 * Room and needs no item, while the can depends on the can opener.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/02/scene.h"

namespace room02 {

/// The desk: the magic hand, a lidded bowl and the can.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("magic_hand_btn", &Table::itemMagicHandCheck);
    onMainTap("bowl_open_btn", &Table::bowlOpenCheck);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    onMainCan(7, &Table::viewMainPlaceAllCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewItemVisibleCheck(main("magic_hand_mc"), "magic_hand");
    scene().viewBowlCheck(main("bowl_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  void itemMagicHandCheck() {
    room().itemGetSet("magic_hand");
    // The overview draws no magic hand, so this place alone is redrawn.
    viewMainPlaceCheck();
  }

  void bowlOpenCheck() {
    // Set before the redraw, which reads it to show the bowl open with fruit 6.
    room().bowl_open_flag = true;
    viewMainPlaceAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room02
