#pragma once

#include "play/place_view.h"
#include "rooms/08/scene.h"

namespace room08 {

/// The work table: cherries in a dish, and the can. It has no close-up.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    onMainCan(7, &Table::viewMainPlaceAllCheck);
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
};

}  // namespace room08
