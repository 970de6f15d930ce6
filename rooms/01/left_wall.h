/*
 * Turns taps on the left wall into changes in Room, then redraws from Room's state. The
 * constructor holds the whole tap table, and small view methods are shared by the main picture and
 * the close-ups. Whatever the overview draws too, such as the frog, also needs a scene redraw
 * after a change.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/01/scene.h"

namespace room01 {

/// The exit door, the frog with its four-digit lock, and the high shelf.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onMainTap("can_opener_btn", &LeftWall::itemCanOpenerCheck);
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    closeUp("upside_btn", &LeftWall::viewUpsideCheck);
    onZoomTap("frog_input_btn", &LeftWall::frogInputViewCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("mop_btn", &LeftWall::itemMopCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    viewMopCheck(main("mop_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The frog, and the mop beside it.

  void frogInputViewCheck() { zoom("input_mc").setVisible(true); }

  // Only redraws and plays the sound. `keta4_pass_lock` must already be true here, or the frog
  // would still be drawn locked.
  void inputKeta4ClearCheck() override {
    viewFrogAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrogAllCheck();
  }

  // Redraws the close-up alone, since `Scene::viewRoomAllCheck` draws no mop; the main picture
  // catches up in `viewMainPlaceCheck`.
  void itemMopCheck() {
    room().itemGetSet("mop01");
    viewMopCheck(zoom("mop_mc"));
  }

  void viewMopCheck(View& view) { scene().viewItemVisibleCheck(view, "mop01"); }

  void viewFrogCheck() {
    viewMopCheck(zoom("mop_mc"));
    scene().viewFrogCheck(zoom());
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The high shelf, which only the mop reaches.

  void fruit02GetCheck() {
    // Spending the mop comes first, so a failed `consume` gives no fruit and skips both redraws.
    if (!room().consume("mop01")) return;
    room().fruitGetSet(2);
    viewUpsideCheck();
    scene().viewRoomAllCheck();
  }

  void viewUpsideCheck() { scene().viewFruitVisibleCheck(zoom("fruit2_mc")); }
};

}  // namespace room01
