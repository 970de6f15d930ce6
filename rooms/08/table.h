#pragma once

#include "play/place_view.h"
#include "rooms/08/scene.h"

namespace room08 {

/// The work table: cherries in a dish, and the can. It has no close-up.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    onMainTap("canned_open_btn", &Table::cannedOpenCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCannedCheck(main());
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  void cannedOpenCheck() {
    if (!room().consume("can_opener")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_canned_open");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room08
