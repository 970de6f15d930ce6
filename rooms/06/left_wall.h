#pragma once

#include "play/place_view.h"
#include "rooms/06/scene.h"

namespace room06 {

/// The spare gear, the cupboard with the marble, the cabinet with the code box, two cups, and the
/// frog with its magnifier.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("parts_btn", &LeftWall::itemPartsCheck);
    onMainTap("fruit3_btn", &LeftWall::fruit03GetCheck);
    onMainDoor("cupboard", play::kHinged, &LeftWall::viewCupboardOpenCheck);
    onMainTap("ball_btn", &LeftWall::itemBallCheck);
    closeUp("cabinet_btn");
    closeUp("cup_btn");
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck);
    onZoomTap("box_input_btn", &LeftWall::boxInputViewCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("cup1_up_btn", &LeftWall::cup01UpCheck);
    onZoomTap("cup2_up_btn", &LeftWall::cup02UpCheck);
    onZoomTap("cup_down_btn", &LeftWall::cupDownCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("magnify_btn", &LeftWall::itemMagnifyCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewPartsCheck(main("parts_mc"));
    scene().viewMagnifyCheck(main("magnify_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
  }

  void itemPartsCheck() {
    room().itemGetSet("parts02");
    viewMainPlaceAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewMainPlaceAllCheck();
  }

  // The cupboard, which holds the marble.

  void itemBallCheck() {
    room().itemGetSet("ball01");
    viewCupboardOpenCheck();
  }

  void viewCupboardOpenCheck() { viewOpenOnItem(main(), "ball01", "ball"); }

  // The cabinet, and the code box in it.

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    // The magnifier served only to read this code.
    if (room().checkerGetItem("magnify")) room().retire("magnify");
    viewCabinetOpenCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewCabinetOpenCheck();
  }

  void viewCabinetOpenCheck() {
    if (room().keta4_pass_lock) return viewOpenOnFruit(zoom(), 1);
    zoom().show("input");
  }

  // The cups. Only the second hides anything.

  void cup01UpCheck() { zoom().show("up"); }
  void cup02UpCheck() { viewCupUpCheck(); }
  void cupDownCheck() { zoom().show(1); }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewCupUpCheck();
  }

  void viewCupUpCheck() { viewOpenOnFruit(zoom(), 2); }

  // The frog.

  void itemMagnifyCheck() {
    room().itemGetSet("magnify");
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrogCheck() { scene().viewMagnifyCheck(zoom("magnify_mc")); }
};

}  // namespace room06
