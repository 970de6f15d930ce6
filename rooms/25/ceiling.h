#pragma once

#include "play/place_view.h"
#include "rooms/25/scene.h"

namespace room25 {

/// The lighting bar over the mirror, where a papaya hangs from the rigging out of reach.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() { onMainFruitWith(7, "magic_hand"); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }
};

}  // namespace room25
