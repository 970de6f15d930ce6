#pragma once

#include "play/place_view.h"
#include "rooms/11/scene.h"

namespace room11 {

/// The keeper's table, with a plaster model of the lighthouse on it.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("hammer_btn", &Table::plasterHammerCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewPlasterCheck(main());
    scene().viewHammerCheck(main("hammer_mc"));
    scene().viewDeviceCheck(main("device_mc"));
  }

  void plasterHammerCheck() {
    if (!room().consume("hammer01")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_break01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room11
