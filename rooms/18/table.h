#pragma once

#include "play/place_view.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The console by the terrace door, with the can opener and a glass of water against the sky.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    closeUp("glass_btn", &Table::viewGlassCheck);
    onZoomTap("glass_sirup_btn", &Table::glassSirupCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewSirupCheck(main("sirup_mc"));
    scene().viewGlassCheck(main("glass_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The glass: stirred with the syrup, it tints the kites behind it.

  void glassSirupCheck() {
    if (!room().consume("sirup01")) return;
    viewGlassCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_water01");
  }

  void viewGlassCheck() {
    scene().viewGlassCheck(zoom());
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
  }
};

}  // namespace room18
