#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/13/scene.h"

namespace room13 {

/// The brass box with its nine tiles, the shelf beneath it, the basket and the can by the pillar.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("device_btn", &LeftWall::viewDeviceCheck);
    closeUp("basket_btn", &LeftWall::viewBasketCheck);
    closeUp("shelf_btn", &LeftWall::viewShelfCloseCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    onZoomTap("device_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("p#_btn", &LeftWall::deviceInputBtnClick);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("can_opener_btn", &LeftWall::itemCanOpenerCheck);
    onZoomDoor("shelf_L", play::kHinged, &LeftWall::viewShelfLeftOpenCheck,
               &LeftWall::viewShelfCloseCheck);
    onZoomDoor("shelf_R", play::kHinged, &LeftWall::viewShelfRightOpenCheck,
               &LeftWall::viewShelfCloseCheck);
    onZoomTap("pliers_btn", &LeftWall::itemPliersCheck);
    onZoomCan(2, &LeftWall::viewCannedCheck);
  }

 private:
  static constexpr int INPUT_MAX = 9;
  static constexpr play::PressOncePad<Room> kPad{.solution = &Room::device_pass_array,
                                                 .solved = &Room::device_pass_lock,
                                                 .prefix = "p",
                                                 .last = INPUT_MAX,
                                                 .lamp = "count_mc",
                                                 .blink = "lamp_mc"};

  void viewMainPlaceCheck() override {
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  // The brass box, which opens to its nine tiles pressed in the clock's order.

  /// A row of lights under the tiles counts the presses; a miss lets every tile up and blinks the
  /// lamp in the foot.
  void deviceInputBtnClick(View& tile) {
    kPad.press(*this, tile, device_input_array, &LeftWall::viewDeviceAllCheck);
  }

  void deviceInputBtnReset() { kPad.reset(zoom(), device_input_array); }

  void itemKeyCheck() {
    room().itemGetSet("key06");
    viewDeviceAllCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    if (zoom().frame() == 1) deviceInputBtnReset();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The basket.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewBasketCheck();
    scene().viewRoomAllCheck();
  }

  void viewBasketCheck() { scene().viewCanOpenerCheck(zoom("can_opener_mc")); }

  // The shelf: the pliers behind its left door, the lanterns behind its right.

  void itemPliersCheck() {
    room().itemGetSet("pliers01");
    viewShelfLeftOpenCheck();
  }

  void viewShelfCloseCheck() {
    zoom().show(1);
    viewShelfDeviceCheck(zoom("device_mc"));
  }

  void viewShelfLeftOpenCheck() { zoom().show(room().checkerGetItem("pliers01") ? "L" : "pliers"); }

  void viewShelfRightOpenCheck() { zoom().show("R"); }

  /// The box above, of which the shelf sees only the foot: never what it holds.
  void viewShelfDeviceCheck(View& view) { viewShut(view, room().device_pass_lock); }

  // The can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  play::Code device_input_array;
};

}  // namespace room13
