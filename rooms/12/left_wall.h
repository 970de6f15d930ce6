#pragma once

#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The grabber on its hook, the framed order and the chair with the can opener on its seat.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("magic_hand_btn", &LeftWall::itemMagicHandCheck);
    closeUp("frame_btn");
    closeUp("chair_btn", &LeftWall::viewChairCheck);
    onZoomTap("can_opener_btn", &LeftWall::itemCanOpenerCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewMagicHandCheck(main("magic_hand_mc"));
    // The chair's seat is in sight here too, and shows the can opener only until it is taken.
    scene().viewCanOpenerCheck(main("can_opener_mc"));
  }

  void itemMagicHandCheck() {
    room().itemGetSet("magic_hand");
    viewMainPlaceAllCheck();
  }

  // The chair.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewChairCheck();
    scene().viewRoomAllCheck();
  }

  void viewChairCheck() { scene().viewCanOpenerCheck(zoom("can_opener_mc")); }
};

}  // namespace room12
