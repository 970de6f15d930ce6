#pragma once

#include "play/place_view.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The closet with its two doors, the frog's kite-reel bank with the hole inside, and the shelf.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("closet_btn", &Center::viewClosetCloseCheck);
    closeUp("frog_btn", &Center::viewFrogCloseCheck);
    closeUp("hole_btn", &Center::viewHoleCheck).in("frog").backWith(&Center::viewFrogOpenCheck);
    closeUp("shelf_btn", &Center::viewShelfCheck);
    onZoomTap("closet_handle_btn", &Center::closetHandleCheck);
    onZoomDoor("closet_L", play::kHinged, &Center::viewClosetLeftCheck,
               &Center::viewClosetCloseCheck);
    onZoomDoor("closet_R", play::kHinged, &Center::viewClosetRightCheck,
               &Center::viewClosetCloseCheck, play::DoorGate::afterUse("handle03"));
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
    onZoomDoor("frog", play::kHinged, &Center::viewFrogOpenCheck, &Center::viewFrogCloseCheck,
               play::DoorGate::key("key12"));
    onZoomTap("fruit4_btn", &Center::fruit04GetCheck);
    onZoomTap("handle_btn", &Center::itemHandleCheck);
    onZoomTap("sirup_btn", &Center::itemSirupCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewClosetCheck(main("closet_mc"));
    scene().viewSirupCheck(main("sirup_mc"));
  }

  // The closet: the left door opens freely; the right one needs its handle.

  void closetHandleCheck() {
    if (!consumeOrRefuse("handle03")) return;
    viewClosetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewClosetRightCheck();
  }

  void viewClosetCloseCheck() { scene().viewClosetCheck(zoom()); }
  void viewClosetLeftCheck() { zoom().show("L"); }
  void viewClosetRightCheck() { viewOpenOnFruit(zoom(), 3, "R"); }

  // The frog's bank, which the key opens, and the hole at the back of it.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewFrogOpenCheck();
  }

  void itemHandleCheck() {
    room().itemGetSet("handle03");
    viewHoleCheck();
  }

  void viewFrogCloseCheck() { zoom().show(1); }

  void viewFrogOpenCheck() {
    viewOpenOnFruit(zoom(), 4);
    if (zoom().label() == "empty") viewHoleCheck();
  }

  void viewHoleCheck() { scene().viewFrogHandleCheck(zoom("handle_mc")); }

  // The shelf, with the bottle of mango syrup.

  void itemSirupCheck() {
    room().itemGetSet("sirup01");
    viewShelfCheck();
  }

  void viewShelfCheck() { scene().viewSirupCheck(zoom("sirup_mc")); }
};

}  // namespace room18
