#pragma once

#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The ceiling over the upper bunk, where a plum has lodged behind the lamp, out of reach.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() { onMainFruitWith(7, "mop02"); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }
};

}  // namespace room16
