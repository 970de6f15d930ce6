#pragma once

#include "play/place_view.h"
#include "rooms/10/scene.h"

namespace room10 {

/// The seed cabinet, the ice chest and the potting bench, whose drawer heeds the vane above it.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("cabinet_btn", &RightWall::viewCabinetCloseCheck);
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    onZoomTap("tip_set_btn", &RightWall::cabinetTipCheck);
    onZoomTap("cabinet_lock_btn", &RightWall::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &RightWall::viewCabinetOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck, &RightWall::viewColdCloseCheck,
               play::DoorGate::key("key05"));
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("device_turn_btn", &RightWall::deviceTurnCheck);
    onZoomDoor("drawer", play::kHinged, &RightWall::viewDrawerOpenCheck, 1,
               play::DoorGate::lock(&RightWall::drawerUnlocked));
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int POSITION_MAX = 4;

  void viewMainPlaceCheck() override {
    scene().viewCabinetCheck(main("cabinet_mc"));
    scene().viewDeviceCheck(main("device_mc"));
  }

  // The seed cabinet, whose arrow lacks its head.

  void cabinetTipCheck() {
    if (!consumeOrRefuse("tip01")) return;
    viewCabinetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetOpenCheck();
  }

  void viewCabinetCloseCheck() { scene().viewCabinetCheck(zoom()); }
  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 4); }

  // The ice chest, which the leaf key opens.

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewColdOpenCheck();
  }

  void viewColdCloseCheck() {
    zoom().show(1);
    scene().viewCabinetCheck(zoom("cabinet_mc"));
  }

  void viewColdOpenCheck() { viewOpenOnFruit(zoom(), 5); }

  // The vane and the drawer under it. Nothing latches: the drawer opens whenever the vane
  // points the right way.

  void deviceTurnCheck() {
    if (zoom().frame() != 1) return lockedCheck();
    room().device_pos_number = room().device_pos_number % POSITION_MAX + 1;
    scene().viewDeviceCheck(zoom("device_mc"));
    scene().viewRoomAllCheck();
  }

  bool drawerUnlocked() const { return room().device_pos_number == room().drawer_pos_number; }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewDrawerOpenCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom("device_mc"));
    scene().viewCabinetCheck(zoom("cabinet_mc"));
    zoom().show(1);
  }

  void viewDrawerOpenCheck() { viewOpenOnFruit(zoom(), 6); }
};

}  // namespace room10
