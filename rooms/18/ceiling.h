#pragma once

#include "play/place_view.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The hanging basket under the skylight beam, out of reach of a bare hand.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() { onMainTap("fruit7_btn", &Ceiling::fruit07GetCheck); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }

  void fruit07GetCheck() {
    if (!room().consume("magic_hand")) return;
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room18
