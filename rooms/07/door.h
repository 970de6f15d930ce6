#pragma once

#include "play/place_view.h"
#include "rooms/07/scene.h"

namespace room07 {

/// The exit door, the fridge, and the neon flamingo that lights the coconut pot's clue.
class Door final : public play::Place<Scene> {
 public:
  Door() {
    onMainTap("door_btn", &Door::doorOpenCheck);
    onMainDoor("cold", play::kSealed, &Door::viewColdRoomCheck);
    onMainTap("fruit5_btn", &Door::fruit05GetCheck);
    closeUp("flamingo_btn", &Door::viewFlamingoCheck);
    onZoomTap("battery_btn", &Door::flamingoBatteryCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewFlamingoCheck(main("flamingo_mc")); }

  // The fridge.

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewColdRoomCheck();
  }

  void viewColdRoomCheck() { viewOpenOnFruit(main(), 5); }

  // The flamingo.

  void flamingoBatteryCheck() {
    if (!room().consume("battery01")) return;
    viewFlamingoCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void viewFlamingoCheck() { scene().viewFlamingoCheck(zoom()); }
};

}  // namespace room07
