#pragma once

#include "play/place_view.h"
#include "rooms/20/scene.h"

namespace room20 {

/// The low brass table: the can opener, the can and the little travelling oven.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    closeUp("canned_btn", &Table::viewCannedCheck);
    closeUp("oven_btn", &Table::viewOvenCloseCheck);
    onZoomCan(7, &Table::viewCannedCheck);
    onZoomDoor("oven", play::kHinged, &Table::viewOvenOpenCheck, &Table::viewOvenCloseCheck);
    onZoomTap("plate_set#_btn", &Table::ovenPlateSetCheck);
    onZoomTap("oven_start_btn", &Table::ovenWarmStartCheck);
    onZoomTap("key_btn", &Table::itemKeyCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewOvenCheck(main("oven_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceCheck();
  }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The oven, which bakes the key out of the plate's glaze.

  /// The tray takes the plate; the open flap in front of it shuts the oven as the close button
  /// does, when there is no plate to set.
  void ovenPlateSetCheck(View& tapped) {
    if (room().consume("plate01")) {
      viewOvenOpenCheck();
      scene().viewRoomAllCheck();
      return soundPlaySet("se_object01");
    }
    if (tapped.name() != "plate_set2_btn") return;
    viewOvenCloseCheck();
    soundPlaySet("se_open01");
  }

  /// Only a cold oven with the plate in it starts: heating it empty, or twice, would lose the key.
  void ovenWarmStartCheck() {
    if (!room().checkerUsedItem("plate01") || room().oven_warm_flag != Room::Oven::Cold) return;
    scene().ovenWarmStartSet();
    viewOvenCloseCheck();
  }

  void ovenWarmFinishCheck() override {
    if (label() == "main") viewMainPlaceCheck();
    if (label() == "oven") viewOvenCloseCheck();
  }

  void itemKeyCheck() {
    room().itemGetSet("key13");
    viewOvenOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewOvenCloseCheck() { scene().viewOvenCheck(zoom()); }

  void viewOvenOpenCheck() {
    if (!room().checkerUsedItem("plate01")) return zoom().show("setting");
    if (room().oven_warm_flag != Room::Oven::Heated) return zoom().show("set_plate");
    zoom().show(room().checkerGetItem("key13") ? "empty" : "get_key");
  }
};

}  // namespace room20
