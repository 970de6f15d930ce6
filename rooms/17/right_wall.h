/*
 * Lets the player take paper02 from the mug, and the can opener and fruit 5 from the stove. Each
 * handler records the pickup in the room before redrawing, since the close-up and the overview
 * both read that state; drawing first would leave the taken object in view.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/17/scene.h"

namespace room17 {

/// The mug with the kitchen paper, and the stove with the can opener and an apricot.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("mug_btn", &RightWall::viewMugCheck);
    closeUp("stove_btn", &RightWall::viewStoveCheck);
    onZoomTap("paper_btn", &RightWall::itemPaperCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewPaperCheck(main("paper_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  // The mug.

  void itemPaperCheck() {
    room().itemGetSet("paper02");
    viewMugCheck();
    scene().viewRoomAllCheck();
  }

  void viewMugCheck() { scene().viewPaperCheck(zoom("paper_mc")); }

  // The stove.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewStoveAllCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewStoveAllCheck();
  }

  void viewStoveCheck() {
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }

  // Serves both stove pickups, because one close-up shows the can opener and fruit 5 together.
  void viewStoveAllCheck() {
    viewStoveCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room17
