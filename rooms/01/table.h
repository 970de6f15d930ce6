/*
 * Handles the apple and the can, and mirrors things run from the right wall: the heating oven and
 * the glove are redrawn here but not operated here.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/01/scene.h"

namespace room01 {

/// An apple on a plate, and the can.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    closeUp("canned_btn", &Table::viewCannedCheck);
    // The 7 must agree with the fruit number in `Scene::viewCannedCheck`, which draws the same
    // can.
    onZoomCan(7, &Table::viewCannedAllCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewOvenCheck(main("oven_mc"));
    scene().viewGloveCheck(main("glove_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void ovenWarmFinishCheck() override {
    // The can's close-up redraws only glove and can, so the oven's end matters to the main picture
    // alone.
    if (label() == "main") viewMainPlaceCheck();
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  // The can.

  void viewCannedCheck() {
    scene().viewGloveCheck(zoom("glove_mc"));
    scene().viewCannedCheck(zoom());
  }

  void viewCannedAllCheck() {
    viewCannedCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room01
