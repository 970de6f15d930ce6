#pragma once

#include "play/place_view.h"
#include "rooms/25/scene.h"

namespace room25 {

/// The dressing table's near end: the frosted tumbler, and beyond it the opener and the seesaw.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("glass_soda_btn", &Table::glassSodaCheck);
    onMainTap("opener_btn", &Table::openerCheck);
    onMainTap("key_btn", &Table::itemKeyCheck);
    onMainTap("fruit3_btn", &Table::fruit03GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewGlassCheck(main());
    scene().viewBottleOpenerCheck(main("opener_mc"));
    scene().viewSeesawCheck(main("seesaw_mc"));
  }

  /// Soda wets the frosting clear, and the label on the far side of the glass shows through.
  void glassSodaCheck() {
    if (!room().consume("soda01_2")) return;
    viewMainPlaceAllCheck();
    soundPlaySet("se_drink02");
  }

  // The opener and the open box beyond the tumbler are near enough to reach.

  /// The bottle goes into the opener, or, standing in it, comes off opened.
  void openerCheck() {
    if (scene().openerHoldsSoda()) {
      scene().openerSodaLiftSet();
    } else if (!scene().openerSodaSet()) {
      return;
    }
    viewMainPlaceAllCheck();
  }

  void itemKeyCheck() {
    room().itemGetSet("key18");
    viewMainPlaceAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room25
