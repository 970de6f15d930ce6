/*
 * Runs the herb shelf, the window and the basin in their close-ups. A take is recorded in the
 * Room, then the open close-up is repainted, then the whole room. That order matters because the
 * checks paint from what the Room holds.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/23/scene.h"

namespace room23 {

/// The back of the hollow: the herb shelf, the round window onto the forest floor and the stone
/// basin under it.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("shelf_btn", &Center::viewShelfCheck);
    closeUp("window_btn", &Center::viewWindowCloseCheck);
    closeUp("sink_btn", &Center::viewSinkCheck);
    onZoomTap("can_opener_btn", &Center::itemCanOpenerCheck);
    onZoomDoor("window", play::kHinged, &Center::viewWindowOpenCheck,
               &Center::viewWindowCloseCheck);
    onZoomTap("watering_can_btn", &Center::itemWateringCanCheck);
    onZoomTap("fruit5_btn", &Center::fruit05GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewColdCheck(main("cold_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewWateringCanCheck(main("watering_can_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewShelfCheck();
    scene().viewRoomAllCheck();
  }

  // The can is painted in the shelf, window and basin close-ups as well as the main view. Only the
  // window is repainted here; the other two catch up through the checks given to closeUp.
  void itemWateringCanCheck() {
    room().itemGetSet("watering_can01");
    viewWindowOpenCheck();
    scene().viewRoomAllCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewSinkCheck();
    scene().viewRoomAllCheck();
  }

  void viewShelfCheck() {
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewWateringCanCheck(zoom("watering_can_mc"));
  }

  void viewWindowCloseCheck() {
    // Back to the first frame before the can is painted, so that the can's clip is looked up on
    // the shut window.
    zoom().show(1);
    scene().viewWateringCanCheck(zoom("watering_can_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnItem(zoom(), "watering_can01", "watering_can"); }

  void viewSinkCheck() {
    scene().viewWateringCanCheck(zoom("watering_can_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }
};

}  // namespace room23
