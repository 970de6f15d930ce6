#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The corridor door, the painted plate beside it, the window onto the hills, and the tree device.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("door_btn", &LeftWall::viewDoorCheck);
    closeUp("dish_btn");
    closeUp("window_btn", &LeftWall::viewWindowCloseCheck);
    closeUp("device_btn", &LeftWall::viewDeviceCheck);
    onZoomTap("door_btn", &LeftWall::doorOpenCheck);
    onZoomDoor("window", {"se_window01", "se_window01"}, &LeftWall::viewWindowOpenCheck,
               &LeftWall::viewWindowCloseCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("device_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("device_tree_btn", &LeftWall::deviceTreeSetCheck);
    onZoomTap("t#_btn", &LeftWall::deviceTreeBtnClick);
    onZoomTap("ok_btn", &LeftWall::deviceOkBtnClick);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  static constexpr int TREE_MAX = 4;
  /// Each dial steps back through the four trees, and chimes as it comes round from the first.
  static constexpr play::DialLock<Room> kTrees{.dials = {.prefix = "t",
                                                         .lowest = 1,
                                                         .highest = TREE_MAX,
                                                         .display = "_mc",
                                                         .turning = play::Dials::Turning::Down},
                                               .entry = &Room::device_input_array,
                                               .solution = &Room::device_pass_array,
                                               .solved = &Room::device_pass_lock,
                                               .once_solved = play::OnceSolved::Frozen,
                                               .round_sound = "se_button01"};

  void viewMainPlaceCheck() override {
    viewDeviceStateCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
  }

  // The door, whose glass shows the plum on the ledge until it is taken.

  void viewDoorCheck() { scene().viewFruitVisibleCheck(zoom("fruit1_mc")); }

  // The window, with a plum on the outer ledge.

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewWindowOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewWindowCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnFruit(zoom(), 1); }

  // The device, whose socket wants the little tree and whose dials then want the plate's order.

  void deviceTreeSetCheck() {
    if (!room().consume("tree01")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void deviceTreeBtnClick(View& dial) { kTrees.turn(*this, dial); }
  void deviceOkBtnClick() { kTrees.confirm(*this, &LeftWall::viewDeviceAllCheck); }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewDeviceAllCheck();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  void viewDeviceCheck() { viewDeviceStateCheck(zoom()); }

  void viewDeviceStateCheck(View& device) {
    scene().viewDeviceCheck(device);
    if (room().checkerUsedItem("tree01")) kTrees.show(device);
  }
};

}  // namespace room16
