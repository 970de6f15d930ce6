#pragma once

#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The broom locker, whose glass shows the mop, and the little fridge beside it. Opening one door
/// shuts the other.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainDoor("locker", play::kHinged, &RightWall::viewLockerOpenCheck, &RightWall::viewCloseCheck,
               play::DoorGate::key("key10"));
    onMainTap("mop_btn", &RightWall::itemMopCheck);
    onMainDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck, &RightWall::viewCloseCheck);
    onMainTap("milk_btn", &RightWall::itemMilkCheck);
  }

 private:
  // Every frame holds the mop behind the glass, so each of them asks whether it is still there.
  void viewMainPlaceCheck() override { scene().viewMopCheck(main("mop_mc")); }

  void itemMopCheck() {
    room().itemGetSet("mop02");
    viewLockerOpenCheck();
    scene().viewRoomAllCheck();
  }

  void itemMilkCheck() {
    room().itemGetSet("milk01");
    viewColdOpenCheck();
  }

  void viewCloseCheck() {
    main().show(1);
    viewMainPlaceCheck();
  }

  void viewLockerOpenCheck() {
    viewOpenOnItem(main(), "mop02", "mop", "locker");
    viewMainPlaceCheck();
  }

  void viewColdOpenCheck() {
    viewOpenOnItem(main(), "milk01", "milk", "cold");
    viewMainPlaceCheck();
  }
};

}  // namespace room16
