#pragma once

#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The ceiling over the upper bunk, where a plum has lodged behind the lamp, out of reach.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() { onMainTap("fruit7_btn", &Ceiling::fruit07GetCheck); }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }

  /// The mop reaches it: one tap uses the mop and brings the plum down.
  void fruit07GetCheck() {
    if (!room().consume("mop02")) return;
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room16
