/*
 * Cuts the string with the scissors and hands out fruit 4. The overview does not draw the box, so
 * redrawing this place is enough.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/03/scene.h"

namespace room03 {

/// A box tied up with string.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("box_string_btn", &RightWall::boxStringCheck);
    onMainTap("fruit4_btn", &RightWall::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    // The box is the whole main picture, not a child clip.
    scene().viewBoxCheck(main());
    scene().viewCanOpenerCheck(main("can_opener_mc"));
  }

  void boxStringCheck() {
    if (!room().consume("scissors01")) return;
    viewMainPlaceCheck();
    soundPlaySet("se_object01");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceCheck();
  }
};

}  // namespace room03
