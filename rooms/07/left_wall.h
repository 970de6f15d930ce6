/*
 * Handles taps on the left wall and its close-ups. A tap first changes the Room, then redraws the
 * view it was made in, and then the whole room through the Scene, because the main view shows the
 * same mop, case and battery.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/07/scene.h"

namespace room07 {

/// The mop, the shelf with the battery, and the case whose four digits are on the surfboards.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("mop_btn", &LeftWall::itemMopCheck);
    closeUp("case_btn", &LeftWall::viewCaseCheck);
    closeUp("shelf_btn", &LeftWall::viewShelfCheck);
    onZoomTap("case_input_btn", &LeftWall::caseInputViewCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("battery_btn", &LeftWall::itemBatteryCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewMopCheck(main("mop_mc"));
    scene().viewCaseCheck(main("case_mc"));
    scene().viewShelfBatteryCheck(main("battery_mc"));
  }

  void itemMopCheck() {
    room().itemGetSet("mop01");
    viewMainPlaceAllCheck();
  }

  // The case.

  void caseInputViewCheck() { zoom("input_mc").setVisible(true); }

  // The redraw reads keta4_pass_lock, so the lock must already be set when this runs for the case
  // to show as open.
  void inputKeta4ClearCheck() override {
    viewCaseAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewCaseAllCheck();
  }

  void viewCaseCheck() { scene().viewCaseCheck(zoom()); }

  void viewCaseAllCheck() {
    viewCaseCheck();
    scene().viewRoomAllCheck();
  }

  // The shelf.

  void itemBatteryCheck() {
    // The item is recorded before the redraw, since viewShelfCheck decides from the Room whether
    // the battery still shows.
    room().itemGetSet("battery01");
    viewShelfCheck();
    scene().viewRoomAllCheck();
  }

  void viewShelfCheck() { scene().viewShelfBatteryCheck(zoom("battery_mc")); }
};

}  // namespace room07
