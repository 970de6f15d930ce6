#pragma once

#include "play/place_view.h"
#include "rooms/11/scene.h"

namespace room11 {

/// The way out, the cold store, the board of tide gauges, and the keeper with its sea chest.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainDoor("cold", play::kSealed, &LeftWall::viewColdRoomCheck);
    onMainTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onMainTap("board_btn", &LeftWall::moveBoardSet);
    onMainTap("frog_btn", &LeftWall::moveFrogSet);
    onZoomTap("s#_btn", &LeftWall::boardScaleCheck);
    onZoomTap("side_btn", &LeftWall::moveSideSet);
    onZoomTap("handle_btn", &LeftWall::itemHandleCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
  }

 private:
  static constexpr int SCALE_MAX = 4;

  // The cold store is shown shut whenever the wall is, so only the keeper and the board are drawn.
  void viewMainPlaceCheck() override {
    scene().viewBoardCheck(main("board_mc"));
    scene().viewFrogAllCheck(main("frog_mc"));
  }

  void movePrevBtnClick() override {
    if (zoom_place_code == "side") return moveFrogSet();
    systemMainPlaceBackSet();
  }

  // The cold store.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewColdRoomCheck();
  }

  void viewColdRoomCheck() { viewOpenOnFruit(main(), 2); }

  // The tide gauges: each tap lets the water rise a mark, and from the top it drains away.

  void moveBoardSet() {
    systemZoomPlaceMoveSet("board_btn");
    for (int number = 1; number <= 3; ++number) {
      zoom(display::numbered("s", number, "_btn")).makeSingleTarget();
    }
    viewBoardCheck();
  }

  void boardScaleCheck(View& gauge) {
    int& marks = room().board_input_array.at(gauge.number() - 1);
    marks = (marks + 1) % (SCALE_MAX + 1);
    viewBoardAllCheck();
    if (scene().checkerFrogUnlock() || scene().checkerCaseUnlock()) soundPlaySet("se_unlock01");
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

  void moveFrogSet() {
    systemZoomPlaceMoveSet("frog_btn");
    viewFrogCheck();
  }

  void moveSideSet() {
    systemZoomPlaceMoveSet("side_btn");
    viewFrogCheck();
  }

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
