#pragma once

#include "play/place_view.h"
#include "rooms/14/scene.h"

namespace room14 {

/// The can on the crate by the ladder hatch.
class Can final : public play::Place<Scene> {
 public:
  Can() { onMainCan(7, &Can::viewMainPlaceAllCheck); }

 private:
  void viewMainPlaceCheck() override { scene().viewCannedCheck(main()); }
};

}  // namespace room14
