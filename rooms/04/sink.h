#pragma once

#include "play/place_view.h"
#include "rooms/04/scene.h"

namespace room04 {

/// The baker's scale, the can beneath it, and two strawberries for the taking.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainTap("fruit3_btn", &Sink::fruit03GetCheck);
    onMainTap("fruit4_btn", &Sink::fruit04GetCheck);
    closeUp("meter_btn", &Sink::viewMeterCheck);
    closeUp("canned_btn", &Sink::viewCannedCheck);
    onZoomTap("butter_set_btn", &Sink::meterButterSetCheck);
    onZoomTap("butter_get_btn", &Sink::meterButterGetCheck);
    onZoomCan(5, &Sink::viewCannedCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewMeterCheck(main("meter_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewMainPlaceCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceAllCheck();
  }

  // The scale, whose needles give the register's code while the butter lies on it.

  void meterButterSetCheck() {
    if (!room().consume("butter01")) return;
    viewMeterAllCheck();
    soundPlaySet("se_object01");
  }

  void meterButterGetCheck() {
    if (room().device_pass_lock) return;
    room().itemGetSet("butter01");
    viewMeterAllCheck();
  }

  void viewMeterCheck() { scene().viewMeterCheck(zoom()); }

  void viewMeterAllCheck() {
    viewMeterCheck();
    scene().viewRoomAllCheck();
  }

  // The can, which the overview doesn't show.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }
};

}  // namespace room04
