/*
 * Handles what can be taken at the washstand and the window. The can opener and both fruits appear
 * in the overview as well, so taking one redraws more than the picture in front of the player.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/02/scene.h"

namespace room02 {

/// The washstand, and the round window with a pear beyond arm's reach.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainTap("can_opener_btn", &Sink::itemCanOpenerCheck);
    onMainTap("fruit4_btn", &Sink::fruit04GetCheck);
    closeUp("window_btn", &Sink::viewWindowCloseCheck);
    onZoomDoor("window", play::kHinged, &Sink::viewWindowOpenCheck, &Sink::viewWindowCloseCheck);
    onZoomTap("fruit5_btn", &Sink::fruit05GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceAllCheck();
  }

  // The window.

  void fruit05GetCheck() {
    // The magic hand is spent in the same tap that takes the fruit; without it the tap ends here.
    if (!room().consume("magic_hand")) return;
    room().fruitGetSet(5);
    viewWindowOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewWindowCloseCheck() {
    // The window has no lock, so it always shuts to frame 1, with fruit 5 visible through it until
    // taken.
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnFruit(zoom(), 5); }
};

}  // namespace room02
