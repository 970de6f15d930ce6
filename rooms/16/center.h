/*
 * Runs the shelf, the cabinet and the can. The shelf opens in the main view itself, while the
 * cabinet and can are worked in close-ups. Taking something records it in Room first and then
 * redraws the open view, so the picture follows the record. The cabinet's tree01 is what the left
 * wall's device consumes.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/16/scene.h"

namespace room16 {

/// The far wall between the bunks: the ticket shelf, the glass-fronted cabinet and the can.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    onMainDoor("shelf", play::kHinged, &Center::viewShelfOpenCheck, &Center::viewShelfCloseCheck);
    onMainTap("fruit3_btn", &Center::fruit03GetCheck);
    closeUp("cabinet_btn", &Center::viewCabinetCloseCheck);
    closeUp("canned_btn", &Center::viewCannedCheck);
    onZoomTap("cabinet_input_btn", &Center::cabinetInputViewCheck);
    onZoomDoor("cabinet", play::kHinged, &Center::viewCabinetOpenCheck,
               &Center::viewCabinetCloseCheck);
    onZoomTap("tree_btn", &Center::itemTreeCheck);
    onZoomTap("fruit4_btn", &Center::fruit04GetCheck);
    onZoomCan(5, &Center::viewCannedCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
  }

  void viewShelfOpenCheck() {
    main().show("open");
    // The frame changes first, then the can and fruits are drawn again on the frame now showing.
    viewMainPlaceCheck();
  }

  void viewShelfCloseCheck() {
    main().show(1);
    viewMainPlaceCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewMainPlaceAllCheck();
  }

  // The cabinet, behind the four-digit lock.

  void cabinetInputViewCheck() { zoom("input_mc").setVisible(true); }

  // Clearing the four-digit lock leaves the doors shut but unlocked; opening them is a separate
  // tap on the cabinet door.
  void inputKeta4ClearCheck() override {
    viewCabinetCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemTreeCheck() {
    room().itemGetSet("tree01");
    viewCabinetOpenCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetOpenCheck();
  }

  void viewCabinetCloseCheck() {
    // The lock flag chooses the shut picture, locked or not. Fruit 4 is checked in both cases,
    // since it shows through the glass and must vanish once taken.
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  void viewCabinetOpenCheck() {
    // Fruit and tree are checked separately, so either can be taken first and the other stays in
    // place.
    zoom().show("open");
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
    scene().viewItemVisibleCheck(zoom("tree_mc"), "tree01");
  }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }
};

}  // namespace room16
