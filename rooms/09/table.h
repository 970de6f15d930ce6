#pragma once

#include "play/place_view.h"
#include "rooms/09/scene.h"

namespace room09 {

/// A bunch of grapes on a dish, and the glass through which the card is read.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
    closeUp("glass_btn", &Table::viewGlassCheck);
    onZoomTap("glass_drink_btn", &Table::glassDrinkCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewGlassCheck(main("glass_mc"));
    scene().viewFruitVisibleCheck(main("fruit7_mc"));
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }

  // The glass.

  void glassDrinkCheck() {
    if (!room().consume("drink01")) return;
    viewGlassCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_drink01");
  }

  void viewGlassCheck() {
    scene().viewGlassCheck(zoom());
    scene().viewFruitVisibleCheck(zoom("fruit7_mc"));
  }
};

}  // namespace room09
