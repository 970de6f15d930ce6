#pragma once

#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The screwed cabinet with the skylight's lever, the broom closet with its four-digit lock, and
/// the sink with the pan and the can.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("cabinet_btn", &Center::viewCabinetCloseCheck);
    closeUp("closet_btn");
    closeUp("sink_btn", &Center::viewCannedCheck);
    onZoomTap("cabinet_screw_btn", &Center::cabinetScrewCheck);
    onZoomTap("cabinet_lock_btn", &Center::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &Center::viewCabinetOpenCheck,
               &Center::viewCabinetCloseCheck);
    onZoomTap("skylight_open_btn", &Center::cabinetSkylightOpenCheck);
    onZoomDoor("closet_L", play::kHinged, "L");
    onZoomDoor("closet_R", play::kHinged, &Center::viewClosetRightCheck, 1,
               play::DoorGate::lock(&Center::closetUnlocked, &Center::closetInputViewCheck));
    onZoomTap("screwdriver_btn", &Center::itemScrewdriverCheck);
    onZoomTap("fruit1_btn", &Center::fruit01GetCheck);
    onZoomDoor("pan", play::kSilent, &Center::viewPanOpenCheck);
    onZoomTap("fruit2_btn", &Center::fruit02GetCheck);
    onZoomCan(3, &Center::viewCannedCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewCabinetCheck(main("cabinet_mc")); }

  // The cabinet, screwed shut.

  void cabinetScrewCheck() {
    if (!consumeOrRefuse("screwdriver02")) return;
    viewCabinetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void cabinetSkylightOpenCheck() {
    room().skylight_open_flag = true;
    viewCabinetOpenCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock02");
  }

  void viewCabinetCloseCheck() { scene().viewCabinetCheck(zoom()); }
  void viewCabinetOpenCheck() { zoom().show(room().skylight_open_flag ? "open" : "close"); }

  // The closet. Its right door needs the code; the left one opens freely.

  bool closetUnlocked() const { return room().keta4_pass_lock; }
  /// The code widget lies on the shut closet only, so a tap on the right door from beside the
  /// open left one first shuts that.
  void closetInputViewCheck() {
    zoom().show(1);
    zoom("input_mc").setVisible(true);
  }

  void inputKeta4ClearCheck() override {
    zoom("input_mc").setVisible(false);
    soundPlaySet("se_unlock01");
  }

  void itemScrewdriverCheck() {
    room().itemGetSet("screwdriver02");
    viewClosetRightCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewClosetRightCheck();
  }

  void viewClosetRightCheck() {
    zoom().show("R");
    scene().viewItemVisibleCheck(zoom("screwdriver_mc"), "screwdriver02");
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
  }

  // The sink.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewPanOpenCheck();
  }

  void viewPanOpenCheck() { viewOpenOnFruit(zoom(), 2); }
  void viewCannedCheck() { scene().viewCannedCheck(zoom("canned_mc")); }
};

}  // namespace room12
