/*
 * Takes the mug through the cocoa machine: it is set in empty, filled, and taken out as mug02,
 * while the box beside it gives up fruit 4. No progress is kept here; the handlers change the
 * room's state first and then redraw from it, so a redraw placed before the change would show the
 * old picture.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The exit door, the cocoa machine and the rack with its box. The main view is the escape clip.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("door_btn", &RightWall::doorOpenCheck);
    closeUp("machine_btn", &RightWall::viewCocoaMachineCheck);
    closeUp("rack_btn");
    onZoomTap("mug_set_btn", &RightWall::cocoaMachineMugSetCheck);
    onZoomTap("cocoa_pour_btn", &RightWall::cocoaMachinePourBtnCheck);
    onZoomTap("mug_get_btn", &RightWall::itemMugCheck);
    onZoomTap("cocoa_get_btn", &RightWall::itemCocoaCheck);
    onZoomDoor("box", play::kSilent, &RightWall::viewBoxOpenCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewCocoaMachineCheck(main("machine_mc")); }

  // The cocoa machine, which fills the empty mug.

  void cocoaMachineMugSetCheck() {
    if (!room().consume("mug01")) return;
    viewCocoaMachineAllCheck();
    soundPlaySet("se_open02");
  }

  // Fills only an empty mug standing in the machine, that is in state kUsed. With no mug there, or
  // one already at kMugFilled, the button just clicks.
  void cocoaMachinePourBtnCheck() {
    if (room().itemState("mug01") != play::kUsed) return soundPlaySet("se_button01");
    room().advance("mug01", Room::kMugFilled);
    viewCocoaMachineAllCheck();
    soundPlaySet("se_drink01");
  }

  // Takes the mug back out unfilled, which its slot in Room permits by being returnable.
  void itemMugCheck() {
    room().itemGetSet("mug01");
    viewCocoaMachineAllCheck();
  }

  void itemCocoaCheck() {
    room().itemGetSet("mug02");
    viewCocoaMachineAllCheck();
  }

  void viewCocoaMachineCheck() {
    scene().viewCocoaMachineCheck(zoom());
    // Looked up after the frame is set, and skipped when null, as the frame now shown may have no
    // pour button.
    if (View* pour = zoom().find("cocoa_pour_btn")) pour->makeSingleTarget();
  }

  void viewCocoaMachineAllCheck() {
    viewCocoaMachineCheck();
    scene().viewRoomAllCheck();
  }

  // The box on the rack.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewBoxOpenCheck();
  }

  void viewBoxOpenCheck() { viewOpenOnFruit(zoom(), 4); }
};

}  // namespace room12
