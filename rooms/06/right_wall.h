#pragma once

#include "play/hold_control.h"
#include "play/place_view.h"
#include "rooms/06/scene.h"

namespace room06 {

/// The cabinet with the can opener, the clockwork machine, the marble run and the exit door.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onMainDoor("cupboard", play::kHinged, "open");  // nothing to take
    closeUp("cabinet_btn", &RightWall::viewCabinetCloseCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    closeUp("pipe_btn", &RightWall::viewPipeCheck);
    closeUp("door_btn", &RightWall::viewDoorCheck);
    onZoomDoor("cabinet", play::kHinged, &RightWall::viewCabinetOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    onZoomTap("device_parts_btn", &RightWall::devicePartsCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("pipe_ball_btn", &RightWall::pipeBallCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewPipeCheck(main("pipe_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceAllCheck();
  }

  // The cabinet, which holds the can opener.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewCabinetOpenCheck();
  }

  void viewCabinetOpenCheck() { viewOpenOnItem(zoom(), "can_opener", "can_opener"); }

  void viewCabinetCloseCheck() {
    zoom().show(1);
    scene().viewDeviceCheck(zoom("device_mc"));
  }

  // The clockwork machine. Emptied, it shows an engraving that only the magnifier can read.

  void devicePartsCheck() {
    if (!room().consume("parts02")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewDeviceAllCheck();
  }

  void deviceHintBtnPress() { zoom("hint_mc").setVisible(true); }

  void deviceHintBtnOut() { zoom("hint_mc").setVisible(false); }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    if (zoom().label() != "empty") return;
    device_hint.wire(zoom("hint_btn"));
    zoom("hint_mc").setVisible(false);
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The marble run.

  void pipeBallCheck() {
    if (!room().consume("ball01")) return;
    viewPipeAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewPipeAllCheck();
  }

  void viewPipeCheck() {
    scene().viewPipeCheck(zoom());
    scene().viewDeviceCheck(zoom("device_mc"));
  }

  void viewPipeAllCheck() {
    viewPipeCheck();
    scene().viewRoomAllCheck();
  }

  // The door, from which the marble run can be seen.

  void viewDoorCheck() { scene().viewPipeCheck(zoom("pipe_mc")); }

  /// The device's hint, which shows under the magnifier while it is held there.
  play::HoldControl device_hint{
      this, &RightWall::deviceHintBtnPress, &RightWall::deviceHintBtnOut, {.tool = "magnify"}};
};

}  // namespace room06
