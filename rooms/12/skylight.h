#pragma once

#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The skylight, whose fruit only the grabber reaches.
class Skylight final : public play::Place<Scene> {
 public:
  Skylight() { onMainTap("fruit7_btn", &Skylight::fruit07GetCheck); }

 private:
  void viewMainPlaceCheck() override { scene().viewSkylightCheck(main()); }

  void fruit07GetCheck() {
    if (!room().consume("magic_hand")) return;
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room12
