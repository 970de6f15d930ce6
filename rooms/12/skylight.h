#pragma once

#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The skylight, whose fruit only the grabber reaches.
class Skylight final : public play::Place<Scene> {
 public:
  Skylight() { onMainFruitWith(7, "magic_hand"); }

 private:
  void viewMainPlaceCheck() override { scene().viewSkylightCheck(main()); }
};

}  // namespace room12
