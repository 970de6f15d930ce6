#pragma once

#include "play/place_view.h"
#include "rooms/19/scene.h"

namespace room19 {

/// The shop door, the price board, the crate of tins, the sweet windmill and the side window.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("board_btn", &LeftWall::viewBoardCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    closeUp("object_btn");
    closeUp("window_btn", &LeftWall::viewWindowCloseCheck);
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onZoomTap("board_spray_btn", &LeftWall::boardSprayCheck);
    onZoomCan(1, &LeftWall::viewCannedCheck);
    onZoomTap("window_handle_btn", &LeftWall::windowHandleCheck);
    onZoomTap("window_lock_btn", &LeftWall::lockedCheck);
    onZoomDoor("window", play::kHinged, &LeftWall::viewWindowOpenCheck,
               &LeftWall::viewWindowCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewBoardCheck(main("board_mc"));
    scene().viewWindowCheck(main("window_mc"));
  }

  // The board, whose icing shows only under the spray.

  void boardSprayCheck() {
    if (!room().consume("spray01")) return;
    viewBoardCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_spray01");
  }

  void viewBoardCheck() { scene().viewBoardCheck(zoom()); }

  // The tin in the crate.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The side window, which wants a handle before it opens onto the lane.

  void windowHandleCheck() {
    if (!consumeOrRefuse("handle04")) return;
    viewWindowCloseCheck();
    soundPlaySet("se_object01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewWindowOpenCheck();
  }

  void viewWindowCloseCheck() {
    scene().viewWindowCheck(zoom());
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnFruit(zoom(), 2); }
};

}  // namespace room19
