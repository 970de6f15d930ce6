#pragma once

#include "play/place_view.h"
#include "rooms/07/scene.h"

namespace room07 {

/// The bar: the rafters over it, the frog on it, and under it a locked cabinet and a cupboard with
/// nothing to take.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainDoor("cupboard", play::kHinged, "open");
    closeUp("ceiling_btn", &Sink::viewCeilingCheck);
    closeUp("frog_btn", &Sink::viewFrogCheck);
    closeUp("cabinet_btn");
    onZoomTap("fruit2_btn", &Sink::fruit02GetCheck);
    onZoomTap("fruit3_btn", &Sink::fruit03GetCheck);
    onZoomTap("key_btn", &Sink::itemKeyCheck);
    onZoomDoor("cabinet", play::kHinged, &Sink::viewCabinetOpenCheck, 1,
               play::DoorGate::key("key03"));
    onZoomTap("fruit4_btn", &Sink::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  // The rafters, which only the mop reaches.

  void fruit02GetCheck() {
    if (!room().consume("mop01")) return;
    room().fruitGetSet(2);
    viewCeilingCheck();
    scene().viewRoomAllCheck();
  }

  void viewCeilingCheck() { scene().viewFruitVisibleCheck(zoom("fruit2_mc")); }

  // The frog, whose coconut hides the key.

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewFrogAllCheck();
  }

  void itemKeyCheck() {
    room().itemGetSet("key03");
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The cabinet.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetOpenCheck();
  }

  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 4); }
};

}  // namespace room07
