/*
 * Handles the taps on the east side of the dome: a step spends or takes an item in the room's
 * record, then redraws from that record. Changes that the overview also shows are followed by a
 * redraw of the whole scene, while those inside the cooler redraw the close-up alone. The
 * strongbox yields the projector's gear, and the solved projector yields the scissors, so the box
 * has to be opened before the stars can be entered.
 */
#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/26/scene.h"

namespace room26 {

/// The east side: the exit door, the plate cooler, the star projector with its missing gear,
/// the strongbox, the bottle and the can opener on its hook.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("door_btn", &RightWall::doorOpenCheck);
    onMainTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    onMainTap("fruit6_btn", &RightWall::fruit06GetCheck);
    closeUp("box_btn", &RightWall::viewBoxCheck);
    closeUp("bottle_btn");
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);

    onZoomTap("box_lock_btn", &RightWall::lockedCheck);
    onZoomTap("box_fork_btn", &RightWall::boxForkCheck);
    onZoomTap("parts_btn", &RightWall::itemPartsCheck);
    onZoomTap("fruit3_btn", &RightWall::fruit03GetCheck);

    onZoomTap("cold_input_btn", &RightWall::coldInputViewCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck,
               &RightWall::viewColdCloseCheck);
    onZoomDoor("dish", play::kSilent, &RightWall::viewColdDishOpenCheck,
               &RightWall::viewColdDishCloseCheck);
    onZoomTap("pot_btn", &RightWall::itemPotCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);

    onZoomTap("device_lock_btn", &RightWall::lockedCheck);
    onZoomTap("device_parts_btn", &RightWall::devicePartsCheck);
    onZoomTap("d#_btn", &RightWall::deviceInputBtnClick);
    onZoomTap("scissors_btn", &RightWall::itemScissorsCheck);
  }

 private:
  static constexpr int DEVICE_MAX = 6;
  // The room holds the order and the solved flag, while the presses so far stay in this place. The
  // order 4, 1, 5, 2, 6, 3 uses each star from 1 to 6 exactly once; a higher star number would
  // need DEVICE_MAX raised.
  static constexpr play::PressOncePad<Room> kStars{.solution = &Room::device_pass_array,
                                                   .solved = &Room::device_pass_lock,
                                                   .prefix = "d",
                                                   .last = DEVICE_MAX,
                                                   .lamp = "step_mc",
                                                   .blink = "miss_mc"};

  void viewMainPlaceCheck() override {
    scene().viewBoxCheck(main("box_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    // The scene's redraw leaves the can opener out, so this place's own view is redrawn to clear
    // it from the hook.
    viewMainPlaceCheck();
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  // The strongbox, whose three-pronged slot takes the fork.

  void boxForkCheck() {
    if (!room().consume("fork01")) return;
    viewBoxAllCheck();
    soundPlaySet("se_unlock01");
  }

  void itemPartsCheck() {
    room().itemGetSet("parts10");
    viewBoxAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewBoxAllCheck();
  }

  void viewBoxCheck() { scene().viewBoxCheck(zoom()); }

  void viewBoxAllCheck() {
    viewBoxCheck();
    scene().viewRoomAllCheck();
  }

  // The plate cooler behind its four-digit lock, and the glass dish on its shelf.

  void coldInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    // The closed view depends on the lock flag, so it has to be drawn again once the code is
    // accepted.
    viewColdCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemPotCheck() {
    room().itemGetSet("pot03");
    // Only the pot is hidden, so the shelf stays on the frame it already shows.
    zoom("pot_mc").setVisible(false);
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewColdOpenCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewColdDishOpenCheck();
  }

  void viewColdCloseCheck() { viewShut(zoom(), room().keta4_pass_lock); }

  void viewColdOpenCheck() {
    // The labels do not follow the fruit numbers: fruit1 is the shelf before fruit 4 is taken, and
    // fruit2 below is the open dish before fruit 5 is.
    zoom().show(room().checkerGetFruit(4) ? "dish" : "fruit1");
    scene().viewItemVisibleCheck(zoom("pot_mc"), "pot03");
  }

  void viewColdDishOpenCheck() { zoom().show(room().checkerGetFruit(5) ? "empty" : "fruit2"); }

  void viewColdDishCloseCheck() {
    zoom().show("dish");
    // The pot is checked again because it may have been taken before the dish was opened.
    scene().viewItemVisibleCheck(zoom("pot_mc"), "pot03");
  }

  // The star projector: its gear fitted, six stars pressed in the chart's order.

  void devicePartsCheck() {
    if (!room().consume("parts10")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void deviceInputBtnClick(View& star) {
    kStars.press(*this, star, device_input_array, &RightWall::viewDeviceAllCheck);
  }

  void deviceInputBtnReset() { kStars.reset(zoom(), device_input_array); }

  void itemScissorsCheck() {
    room().itemGetSet("scissors03");
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    // While the gear is in and the order unsolved, drawing the close-up also resets the pad, so an
    // unfinished order is not carried into the next visit. The scene has to draw the device first,
    // since that sets the label tested here.
    if (zoom().label() == "input") deviceInputBtnReset();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  play::Code device_input_array;
};

}  // namespace room26
