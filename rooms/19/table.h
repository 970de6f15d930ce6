#pragma once

#include "play/place_view.h"
#include "rooms/19/scene.h"

namespace room19 {

/// The little tea table by the stove, with a bowl of raspberries.
class Table final : public play::Place<Scene> {
 public:
  Table() { onMainTap("fruit7_btn", &Table::fruit07GetCheck); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceCheck();
  }
};

}  // namespace room19
