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
    onMainTap("ceiling_btn", &Sink::moveCeilingSet);
    onMainTap("frog_btn", &Sink::moveFrogSet);
    onMainTap("cabinet_btn", &Sink::moveCabinetSet);
    onZoomTap("fruit2_btn", &Sink::fruit02GetCheck);
    onZoomTap("fruit3_btn", &Sink::fruit03GetCheck);
    onZoomTap("key_btn", &Sink::itemKeyCheck);
    onZoomTap("cabinet_open_btn", &Sink::cabinetOpenCheck);
    onZoomTap("cabinet_close_btn", &Sink::cabinetCloseCheck);
    onZoomTap("fruit4_btn", &Sink::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  // The rafters, which only the mop reaches.

  void moveCeilingSet() {
    systemZoomPlaceMoveSet("ceiling_btn");
    viewCeilingCheck();
  }

  void fruit02GetCheck() {
    if (!room().consume("mop01")) return;
    room().fruitGetSet(2);
    viewCeilingCheck();
    scene().viewRoomAllCheck();
  }

  void viewCeilingCheck() { scene().viewFruitVisibleCheck(zoom("fruit2_mc")); }

  // The frog, whose coconut hides the key.

  void moveFrogSet() {
    systemZoomPlaceMoveSet("frog_btn");
    viewFrogCheck();
  }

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

  void moveCabinetSet() { systemZoomPlaceMoveSet("cabinet_btn"); }

  void cabinetOpenCheck() {
    if (!unlockedBy("key03")) return;
    viewCabinetOpenCheck();
    soundPlaySet("se_open01");
  }

  void cabinetCloseCheck() {
    viewCabinetCloseCheck();
    soundPlaySet("se_open01");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetOpenCheck();
  }

  void viewCabinetCloseCheck() { zoom().show(1); }
  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 4); }
};

}  // namespace room07
