#pragma once

#include "play/place_view.h"
#include "rooms/15/scene.h"

namespace room15 {

/// The frog at the stove, holding out its dish, with the cake server on a hook beside it.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    onMainTap("server_btn", &Center::itemServerCheck);
    onMainTap("fruit3_btn", &Center::fruit03GetCheck);
    onMainTap("frog_btn", &Center::frogCheck);
    closeUp("frog_btn", &Center::viewFrogCheck);
    onZoomTap("frog_dish_btn", &Center::frogDishCheck);
    onZoomTap("dish_back_btn", &Center::frogDishBackCheck);
    onZoomTap("fruit4_btn", &Center::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCakeServerCheck(main("server_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
  }

  void itemServerCheck() {
    room().itemGetSet("server01");
    viewMainPlaceAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewMainPlaceCheck();
  }

  // The frog, who wants jam on its dish. Without the jam, the dish is only looked at.

  /// The jam chosen from across the galley goes on the dish, seen up close, as it does there.
  void frogCheck() {
    const bool given = room().consume("jam01");
    moveZoomPlaceSet("frog_btn");
    if (!given) return;
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void frogDishCheck() {
    if (!room().consume("jam01")) return zoom().show("dish");
    viewFrogAllCheck();
    soundPlaySet("se_unlock01");
  }

  void frogDishBackCheck() { zoom().show(1); }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room15
