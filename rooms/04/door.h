#pragma once

#include "play/place_view.h"
#include "rooms/04/scene.h"

namespace room04 {

/// The shop door, and the register's keypad on the window sill.
class Door final : public play::Place<Scene> {
 public:
  Door() {
    onMainTap("parts_btn", &Door::itemPartsCheck);
    onMainTap("door_btn", &Door::doorOpenCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewFramePartsCheck(main("parts_mc")); }

  void itemPartsCheck() {
    room().itemGetSet("parts01");
    viewMainPlaceAllCheck();
  }
};

}  // namespace room04
