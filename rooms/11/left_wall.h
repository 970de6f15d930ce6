#pragma once

#include "play/place_view.h"
#include "rooms/11/scene.h"

namespace room11 {

/// The way out, the cold store, the board of tide gauges, and the keeper with its sea chest.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("board_btn", &LeftWall::viewBoardCheck);
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    closeUp("side_btn", &LeftWall::viewFrogCheck).in("frog");
    onMainDoor("cold", play::kSealed, &LeftWall::viewColdRoomCheck);
    onMainTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onZoomTap("s#_btn", &LeftWall::boardScaleCheck);
    onZoomTap("handle_btn", &LeftWall::itemHandleCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
  }

 private:
  // The cold store is shown shut whenever the wall is. The keeper is drawn with what its chest
  // holds, so that the open chest is empty here too once fruit 1 is taken.
  void viewMainPlaceCheck() override {
    scene().viewBoardCheck(main("board_mc"));
    scene().viewFrogAllCheck(main("frog_mc"));
  }

  // The cold store.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewColdRoomCheck();
  }

  void viewColdRoomCheck() { viewOpenOnFruit(main(), 2); }

  // The tide gauges: each tap lets the water rise a mark, and from the top it drains away.

  void boardScaleCheck(View& gauge) {
    Scene::kBoard.turn(*this, gauge, &LeftWall::viewBoardAllCheck);
  }

  void viewBoardCheck() {
    scene().viewFrogCheck(zoom());
    scene().viewBoardCheck(zoom());
  }

  void viewBoardAllCheck() {
    viewBoardCheck();
    scene().viewRoomAllCheck();
  }

  // The keeper, whose kitbag opens on one reading of the gauges and whose sea chest on another.

  void itemHandleCheck() {
    room().itemGetSet("handle01");
    viewFrogCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrogCheck() {
    scene().viewFrogAllCheck(zoom());
    scene().viewItemVisibleCheck(zoom("handle_mc"), "handle01");
  }
};

}  // namespace room11
