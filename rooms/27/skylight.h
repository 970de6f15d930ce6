#pragma once

#include "play/place_view.h"
#include "rooms/27/scene.h"

namespace room27 {

/// The skylight overhead, too grimy to see through until the mop wipes it.
class Skylight final : public play::Place<Scene> {
 public:
  Skylight() { onMainTap("skylight_clean_btn", &Skylight::skylightCleanCheck); }

 private:
  void viewMainPlaceCheck() override { viewWhile(main(), room().skylight_clean_flag, "hint"); }

  void skylightCleanCheck() {
    if (!room().checkerUsingItem("mop01")) return;
    room().skylight_clean_flag = true;
    viewMainPlaceCheck();
    scene().viewRoomAllCheck();
    scene().itemMopUsedCheck();
    soundPlaySet("se_wipe01");
  }
};

}  // namespace room27
