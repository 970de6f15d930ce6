#pragma once

#include "play/place_view.h"
#include "rooms/25/scene.h"

namespace room25 {

/// The wall by the stage: the little window onto the boards, with the stagehand's grabber lying
/// beyond it, and the make-up shelf with its can.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("window_btn", &LeftWall::viewWindowCloseCheck);
    closeUp("outside_btn", &LeftWall::viewOutsideCheck)
        .in("window")
        .backWith(&LeftWall::viewWindowOpenCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);

    onZoomDoor("window", play::kHinged, &LeftWall::viewWindowOpenCheck,
               &LeftWall::viewWindowCloseCheck, play::DoorGate::key("key18"));
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("magic_hand_btn", &LeftWall::itemMagicHandCheck);
    onZoomCan(2, &LeftWall::viewCannedCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    viewMagicHandCheck(main("magic_hand_mc"));
    viewWindowKeyCheck(main("key_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  // The window onto the stage, locked with the star key.

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewWindowOpenCheck();
  }

  void viewWindowCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
    viewMagicHandCheck(zoom("magic_hand_mc"));
    viewWindowKeyCheck(zoom("key_mc"));
  }

  /// Once turned, the star key stays in the lock, lying flat.
  void viewWindowKeyCheck(View& key) const { key.setVisible(room().checkerUsedItem("key18")); }

  void viewWindowOpenCheck() {
    viewOpenOnFruit(zoom(), 1);
    viewMagicHandCheck(zoom("magic_hand_mc"));
  }

  // The stage beyond, where the grabber lies on the boards.

  void itemMagicHandCheck() {
    room().itemGetSet("magic_hand");
    viewOutsideCheck();
  }

  void viewOutsideCheck() { viewMagicHandCheck(zoom("magic_hand_mc")); }
  void viewMagicHandCheck(View& view) const { scene().viewItemVisibleCheck(view, "magic_hand"); }

  // The can on the make-up shelf.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }
};

}  // namespace room25
