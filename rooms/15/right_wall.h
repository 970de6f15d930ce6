/*
 * Handles the exit door, the can and the dial safe. The safe moves through three stages: waiting
 * for parts05, taking input on its dials, and solved with fruit 6 to collect. Room holds that
 * progress, and each step changes it first and then redraws both the close-up and the main view.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/15/scene.h"

namespace room15 {

/// The exit door, the crate with the can, and the brass spice safe that wants its cog.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("door_btn", &RightWall::doorOpenCheck);
    closeUp("canned_btn", &RightWall::viewCannedCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    onZoomCan(5, &RightWall::viewCannedCheck);
    onZoomTap("device_parts_btn", &RightWall::devicePartsCheck);
    onZoomTap("c#_btn", &RightWall::deviceColorBtnClick);
    onZoomTap("ok_btn", &RightWall::deviceOkBtnClick);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;
  // Turning a dial only changes the entry; the ok button passes it to confirm, which is given the
  // redraw to run. The answer 1, 4, 2, 3 reaches the highest value, so COLOR_MAX can't be lowered
  // alone.
  static constexpr play::DialLock<Room> kDevice{
      .dials = {.prefix = "c", .highest = COLOR_MAX},
      .entry = &Room::color_input_array,
      .solution = &Room::color_pass_array,
      .solved = &Room::color_pass_lock,
  };

  void viewMainPlaceCheck() override { scene().viewDeviceCheck(main("device_mc")); }

  void viewCannedCheck() { viewFruitHolder(zoom(), room().checkerUsedItem("can_opener"), 5); }

  // The spice safe: the cog from under the cake brings up its four dials.

  void devicePartsCheck() {
    // Without the cog to consume, the tap changes nothing and makes no sound.
    if (!room().consume("parts05")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void deviceColorBtnClick(View& dial) { kDevice.turn(*this, dial); }
  void deviceOkBtnClick() { kDevice.confirm(*this, &RightWall::viewDeviceAllCheck); }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    // The scene check above has just picked the frame. Dials and ok button are set up on the input
    // frame alone, so before the cog is used and after the lock is solved this returns early.
    if (zoom().label() != "input") return;
    kDevice.show(zoom());
    zoom("ok_btn").makeSingleTarget();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room15
