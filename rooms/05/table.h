#pragma once

#include "play/place_view.h"
#include "rooms/05/scene.h"

namespace room05 {

/// The clockwork lotus, whose frames are the main view's own, and the tray of cutlery.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("key_hole_btn", &Table::deviceKeyCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
    closeUp("cutlery_btn");
  }

 private:
  void viewMainPlaceCheck() override { scene().viewDeviceCheck(main()); }

  void deviceKeyCheck() {
    if (!consumeOrRefuse("key02")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room05
