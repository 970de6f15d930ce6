#pragma once

#include "play/place_view.h"
#include "rooms/04/scene.h"

namespace room04 {

/// The frog in its basket, which only the hook can pull down.
class Ceiling final : public play::Place<Scene> {
 public:
  Ceiling() {
    onMainTap("hook_btn", &Ceiling::frogHookCheck);
    onMainTap("fruit7_btn", &Ceiling::fruit07GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main());
    scene().viewFramePartsCheck(main("parts_mc"));
  }

  void frogHookCheck() {
    if (!room().consume("hook01")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room04
