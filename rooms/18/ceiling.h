#pragma once

#include "play/place_view.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The hanging basket under the skylight beam, out of reach of a bare hand.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() { onMainFruitWith(7, "magic_hand"); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }
};

}  // namespace room18
