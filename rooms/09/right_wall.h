/*
 * Runs the right wall: the door, the frog and its pad, the icebox, the mangle and the canned
 * crate. Handlers change the Room first and then redraw from it, adding viewRoomAllCheck where the
 * main view has to follow. Items link the parts: the rolling pin from beside the door goes into
 * the mangle, which gives the screwdriver. Several close-ups also show a neighbour, so their
 * redraws pose its clips too.
 */
#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/09/scene.h"

namespace room09 {

/// The exit door, the frog with its pad, the icebox, the mangle and the crate with the can.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("door_btn", &RightWall::viewDoorCheck);
    closeUp("frog_btn", &RightWall::viewFrogCloseCheck);
    // The pad is reached from within the frog's close-up, not from the main view.
    closeUp("input_btn", &RightWall::viewInputResetCheck).in("frog");
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    closeUp("canned_btn", &RightWall::viewCannedCheck);
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
    onZoomTap("rolling_pin_btn", &RightWall::itemRollingPinCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("frog_lock_btn", &RightWall::lockedCheck);
    onZoomDoor("frog", play::kHinged, &RightWall::viewFrogOpenCheck,
               &RightWall::viewFrogCloseCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    onZoomTap("n#_btn", &RightWall::inputNumberBtnClick);
    onZoomTap("ok_btn", &RightWall::inputOkBtnClick);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck,
               &RightWall::viewColdCloseCheck);
    onZoomTap("drink_btn", &RightWall::itemDrinkCheck);
    onZoomTap("device_pin_btn", &RightWall::devicePinCheck);
    onZoomTap("screwdriver_btn", &RightWall::itemScrewdriverCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomCan(6, &RightWall::viewCannedCheck);
  }

 private:
  // Limits how many casks can be pressed in one entry; it is not the highest cask number.
  static constexpr int NUMBER_MAX = 5;
  // Casks run from 0 to 8, both included, which makes the nine on the pad.
  static constexpr play::PressOncePad<Room> kPad{.solution = &Room::frog_pass_array,
                                                 .solved = &Room::frog_pass_lock,
                                                 .first = 0,
                                                 .last = 8,
                                                 .most_presses = NUMBER_MAX};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    viewMangleCheck(main());
  }

  /// The mangle and the screwdriver under it, where `view` has them beside something else.
  void viewMangleCheck(View& view) {
    // Clips are looked up under the view passed in, so the main view and the frog's close-up can
    // share this.
    scene().viewDeviceCheck(view.child("device_mc"));
    scene().viewScrewdriverCheck(view.child("screwdriver_mc"));
  }

  // The door, and what is beside it.

  void itemRollingPinCheck() {
    room().itemGetSet("rolling_pin");
    viewDoorCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewDoorCheck();
    // Fruit 4 is redrawn in the close-up first and then in the room as a whole.
    scene().viewRoomAllCheck();
  }

  void viewDoorCheck() {
    scene().viewItemVisibleCheck(zoom("rolling_pin_mc"), "rolling_pin");
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  // The frog, which holds the can opener.

  void moveFrogSet() { moveZoomPlaceSet("frog_btn"); }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewFrogOpenCheck();
    scene().viewRoomAllCheck();
  }

  // The lock decides how the shut frog looks. The opener and the mangle have clips in this
  // close-up as well, and they would show old states if left out.
  void viewFrogCloseCheck() {
    viewShut(zoom(), room().frog_pass_lock);
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    viewMangleCheck(zoom());
  }

  // The open pose has the mangle in sight too, so it is posed again after the frog.
  void viewFrogOpenCheck() {
    viewOpenOnItem(zoom(), "can_opener", "can_opener");
    viewMangleCheck(zoom());
  }

  // The frog's pad of nine casks.

  void inputNumberBtnClick(View& button) { kPad.press(button, frog_input_array); }

  // moveFrogSet is the follow-up given to the pad. It leads back to the frog's close-up, whose
  // viewFrogCloseCheck then reads frog_pass_lock.
  void inputOkBtnClick() { kPad.confirm(*this, zoom(), frog_input_array, &RightWall::moveFrogSet); }

  // Runs on entering the pad's close-up, so a half-finished entry from an earlier visit is not
  // carried over.
  void viewInputResetCheck() {
    zoom("ok_btn").makeSingleTarget();
    kPad.reset(zoom(), frog_input_array);
  }

  // The icebox, which holds the juice.

  void itemDrinkCheck() {
    room().itemGetSet("drink01");
    viewColdOpenCheck();
  }

  // The shut icebox has the opener and the mangle in view, so both are posed here; the open pose
  // deals with the drink alone.
  void viewColdCloseCheck() {
    zoom().show(1);
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewDeviceCheck(zoom("device_mc"));
  }

  void viewColdOpenCheck() { viewOpenOnItem(zoom(), "drink01", "drink"); }

  // The mangle, which lacks a roller.

  void devicePinCheck() {
    // With no rolling pin to use up, the tap ends here and the mangle is left as it was.
    if (!room().consume("rolling_pin")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  // The screwdriver has a clip in the main view as well, so taking it calls for the wider redraw.
  void itemScrewdriverCheck() {
    room().itemGetSet("screwdriver01");
    viewDeviceAllCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewDeviceAllCheck();
  }

  // The screwdriver is a clip of its own under the mangle, so posing the mangle does not cover it.
  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    scene().viewScrewdriverCheck(zoom("screwdriver_mc"));
  }

  // For changes to the mangle's state; merely opening the close-up uses viewDeviceCheck, as
  // nothing in the room has changed then.
  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The can, which only a look into its crate shows.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The casks pressed so far. It belongs to the place and not to the Room, which keeps just the
  // code and the solved flag.
  play::Code frog_input_array;
};

}  // namespace room09
