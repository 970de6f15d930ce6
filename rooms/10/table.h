#pragma once

#include "play/place_view.h"
#include "rooms/10/scene.h"

namespace room10 {

/// The potting table in the aisle: the bottle garden with its bare orange seedling, and the can
/// opener. From here the press and the frog are in sight, and the can is within reach.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("juice_btn", &Table::decanterJuiceCheck);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    onMainCan(3, &Table::viewMainPlaceCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewDecanterCheck(main());
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewJuicerCheck(main("juicer_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  void decanterJuiceCheck() {
    if (!room().consume("juicer")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_object01");
    soundPlaySet("se_drink01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }
};

}  // namespace room10
