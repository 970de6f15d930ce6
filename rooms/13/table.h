#pragma once

#include "play/place_view.h"
#include "rooms/13/scene.h"

namespace room13 {

/// The brass tray table, whose star knob is wired fast in the middle, and a fig beside it.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    onMainTap("parts_btn", &Table::itemPartsCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  /// The plug's frame first, so that the fig's visibility is set on the frame now shown.
  void viewMainPlaceCheck() override {
    scene().viewTablePlugCheck(main());
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  /// The pliers cut the wire, and the knob comes away in the hand.
  void itemPartsCheck() {
    if (!room().consume("pliers01")) return;
    room().itemGetSet("parts04");
    viewMainPlaceAllCheck();
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room13
