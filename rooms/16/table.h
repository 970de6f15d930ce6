#pragma once

#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The fold-down table under the window: the conductor frog, a dish of plums, and what has rolled
/// beneath it.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    closeUp("dish_btn", &Table::viewDishCheck);
    closeUp("frog_btn", &Table::viewFrogCheck);
    closeUp("under_btn", &Table::viewUnderCheck);
    onZoomTap("fruit6_btn", &Table::fruit06GetCheck);
    onZoomTap("frog_lock_btn", &Table::lockedCheck);
    onZoomTap("frog_milk_btn", &Table::frogMilkCheck);
    onZoomTap("key_btn", &Table::itemKeyCheck);
    onZoomTap("can_opener_btn", &Table::itemCanOpenerCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewDishCheck();
    scene().viewRoomAllCheck();
  }

  void viewDishCheck() { scene().viewFruitVisibleCheck(zoom("fruit6_mc")); }

  // The conductor, who keeps the locker key until he has had his milk.

  void frogMilkCheck() {
    if (!room().consume("milk01")) return;
    viewFrogAllCheck();
    soundPlaySet("se_drink01");
    soundPlaySet("se_unlock01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key10");
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewUnderCheck();
    scene().viewRoomAllCheck();
  }

  void viewUnderCheck() { scene().viewCanOpenerCheck(zoom("can_opener_mc")); }
};

}  // namespace room16
