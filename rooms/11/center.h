#pragma once

#include "play/place_view.h"
#include "rooms/11/scene.h"

namespace room11 {

/// The foot of the spiral stair: the winch box and the lobster pot with the can.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("box_btn", &Center::viewBoxCloseCheck);
    closeUp("canned_btn", &Center::viewCannedCheck);
    onZoomTap("box_handle_btn", &Center::boxHandleCheck);
    onZoomTap("box_lock_btn", &Center::lockedCheck);
    onZoomDoor("box", play::kHinged, &Center::viewBoxOpenCheck, &Center::viewBoxCloseCheck);
    onZoomTap("parts_btn", &Center::itemPartsCheck);
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
    onZoomCan(4, &Center::viewCannedCheck);
    onZoomTap("can_opener_btn", &Center::itemCanOpenerCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewBoxCheck(main("box_mc"));
  }

  void viewCanOpenerCheck(View& view) const { scene().viewItemVisibleCheck(view, "can_opener"); }

  // The winch box: the crank winds its drawer out, and then its lid lifts.

  void boxHandleCheck() {
    if (!consumeOrRefuse("handle01")) return;
    viewBoxAllCheck();
    soundPlaySet("se_unlock01");
  }

  void itemPartsCheck() {
    room().itemGetSet("parts03");
    viewBoxAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewBoxOpenCheck();
  }

  void viewBoxCloseCheck() { scene().viewBoxCheck(zoom()); }

  void viewBoxAllCheck() {
    viewBoxCloseCheck();
    scene().viewRoomAllCheck();
  }

  void viewBoxOpenCheck() { viewOpenOnFruit(zoom(), 3); }

  // The lobster pot with the can inside, and the can opener on the newel post beside it.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewCannedCheck();
  }

  void viewCannedCheck() {
    scene().viewCannedCheck(zoom());
    viewCanOpenerCheck(zoom("can_opener_mc"));
  }
};

}  // namespace room11
