#pragma once

#include "play/place_view.h"
#include "rooms/17/scene.h"

namespace room17 {

/// The exit door, and an apricot on the chair beside it.
class Door final : public play::Place<Scene> {
 public:
  Door() {
    onMainTap("door_btn", &Door::doorOpenCheck);
    onMainTap("fruit4_btn", &Door::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit4_mc")); }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room17
