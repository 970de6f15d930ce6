#pragma once

#include "play/place_view.h"
#include "rooms/10/scene.h"

namespace room10 {

/// The seed cabinet, the ice chest and the potting bench, whose drawer heeds the vane above it.
/// Each stays as it was left, open or shut, in every view of it.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("cabinet_btn", &RightWall::viewCabinetCloseUpCheck);
    closeUp("cold_btn", &RightWall::viewColdCloseUpCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    onZoomTap("tip_set_btn", &RightWall::cabinetTipCheck);
    onZoomTap("cabinet_lock_btn", &RightWall::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &RightWall::cabinetOpenSet, &RightWall::cabinetCloseSet);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::coldOpenSet, &RightWall::coldCloseSet,
               play::DoorGate::key("key05"));
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("device_turn_btn", &RightWall::deviceTurnCheck);
    onZoomDoor("drawer", play::kHinged, &RightWall::drawerOpenSet, &RightWall::drawerCloseSet,
               play::DoorGate::lock(&RightWall::drawerUnlocked));
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int POSITION_MAX = 4;

  /// Leaves a door open or shut, and redraws the close-up and the overview, which show it so.
  void standSet(bool& open_flag, bool open, void (RightWall::*view)()) {
    open_flag = open;
    (this->*view)();
    scene().viewRoomAllCheck();
  }

  void viewMainPlaceCheck() override {
    scene().viewColdCheck(main("cold_mc"));
    scene().viewCabinetCheck(main("cabinet_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewDrawerCheck(main("drawer_mc"));
  }

  // The seed cabinet, whose arrow lacks its head.

  void cabinetTipCheck() {
    if (!consumeOrRefuse("tip01")) return;
    viewCabinetCloseUpCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void cabinetOpenSet() { cabinetStandSet(true); }
  void cabinetCloseSet() { cabinetStandSet(false); }
  void cabinetStandSet(bool open) {
    standSet(room().cabinet_open_flag, open, &RightWall::viewCabinetCloseUpCheck);
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    cabinetStandSet(true);
  }

  void viewCabinetCloseUpCheck() {
    scene().viewCabinetCheck(zoom());
    scene().viewColdCheck(zoom("cold_mc"));
  }

  // The ice chest, which the leaf key opens.

  void coldOpenSet() { coldStandSet(true); }
  void coldCloseSet() { coldStandSet(false); }
  void coldStandSet(bool open) {
    standSet(room().cold_open_flag, open, &RightWall::viewColdCloseUpCheck);
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    coldStandSet(true);
  }

  void viewColdCloseUpCheck() {
    scene().viewColdCheck(zoom());
    scene().viewCabinetCheck(zoom("cabinet_mc"));
  }

  // The vane and the drawer under it. Nothing latches: the drawer opens whenever the vane
  // points the right way, and the vane stays put while the drawer is out.

  void deviceTurnCheck() {
    if (room().drawer_open_flag) return lockedCheck();
    room().device_pos_number = room().device_pos_number % POSITION_MAX + 1;
    scene().viewDeviceCheck(zoom("device_mc"));
    scene().viewRoomAllCheck();
  }

  bool drawerUnlocked() const { return room().device_pos_number == room().drawer_pos_number; }

  void drawerOpenSet() { drawerStandSet(true); }
  void drawerCloseSet() { drawerStandSet(false); }
  void drawerStandSet(bool open) {
    standSet(room().drawer_open_flag, open, &RightWall::viewDeviceCheck);
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    drawerStandSet(true);
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom("device_mc"));
    scene().viewCabinetCheck(zoom("cabinet_mc"));
    scene().viewDrawerCheck(zoom());
  }
};

}  // namespace room10
