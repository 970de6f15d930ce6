#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/05/scene.h"

namespace room05 {

/// The exit door, and the chest: a box with arrow dials on top, a drawer without a handle below.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    closeUp("door_btn", &RightWall::viewDoorCheck);
    closeUp("box_btn", &RightWall::viewBoxCheck);
    closeUp("drawer_btn", &RightWall::viewDrawerCheck);
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
    onZoomTap("a#_btn", &RightWall::boxArwBtnClick);
    onZoomTap("ok_btn", &RightWall::boxOkBtnClick);
    onZoomTap("scissors_btn", &RightWall::itemScissorsCheck);
    onZoomTap("drawer_lock_btn", &RightWall::lockedCheck);
    onZoomTap("stick_btn", &RightWall::drawerStickCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int ARW_MAX = 8;
  static constexpr play::DialLock<Room> kBox{
      .dials = {.prefix = "a", .lowest = 1, .highest = ARW_MAX},
      .entry = &Room::arw_input_array,
      .solution = &Room::arw_pass_array,
      .solved = &Room::arw_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewBoxCheck(main("box_mc"));
    scene().viewDrawerCheck(main("drawer_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The door, with the box in sight beside it.

  void viewDoorCheck() { scene().viewBoxCheck(zoom("box_mc")); }

  // The box, which holds the shears.

  void boxArwBtnClick(View& dial) { kBox.turn(*this, dial); }
  void boxOkBtnClick() { kBox.confirm(*this, &RightWall::viewBoxAllCheck); }

  void itemScissorsCheck() {
    room().itemGetSet("scissors02");
    viewBoxAllCheck();
  }

  void viewBoxCheck() {
    scene().viewBoxCheck(zoom());
    kBox.show(zoom());
  }

  void viewBoxAllCheck() {
    viewBoxCheck();
    scene().viewRoomAllCheck();
  }

  // The drawer, whose missing handle is the stick.

  void drawerStickCheck() {
    if (!room().consume("stick01")) return;
    viewDrawerAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewDrawerAllCheck();
  }

  void viewDrawerCheck() { scene().viewDrawerCheck(zoom()); }

  void viewDrawerAllCheck() {
    viewDrawerCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room05
