/*
 * Handles the icebox in the main view and the cash register in its close-up. Handlers change the
 * Room first and then repaint from it. The register goes through a fixed order: parts01 is used on
 * it, the code is keyed into a buffer kept by this class, and once device_pass_lock is set the
 * strawberry shows.
 */
#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/04/scene.h"

namespace room04 {

/// The icebox, and the cash register that has lost its keypad.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainDoor("ice", play::kSealed, "ice");
    onMainDoor("cold", play::kSealed, &LeftWall::viewColdRoomCheck);
    onMainTap("butter_btn", &LeftWall::itemButterCheck);
    onMainTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    closeUp("device_btn", &LeftWall::viewDeviceCheck);
    onZoomTap("device_parts_btn", &LeftWall::devicePartsCheck);
    onZoomTap("n#_btn", &LeftWall::deviceNumberBtnClick);
    onZoomTap("ok_btn", &LeftWall::deviceOkBtnClick);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  static constexpr int NUMBER_MAX = 3;
  // The pad offers 0 to 9 and takes at most three presses, which has to match the length of the
  // code set in Room::startGameSet, {7, 2, 9}.
  static constexpr play::PressOncePad<Room> kPad{.solution = &Room::device_pass_array,
                                                 .solved = &Room::device_pass_lock,
                                                 .first = 0,
                                                 .last = 9,
                                                 .most_presses = NUMBER_MAX};

  void viewMainPlaceCheck() override { scene().viewDeviceCheck(main("device_mc")); }

  // The icebox: nothing but ice above, the butter and a strawberry below.

  void itemButterCheck() {
    room().itemGetSet("butter01");
    viewColdRoomCheck();
  }

  // Repainting the icebox is enough, since Scene::viewRoomAllCheck paints no clip for this
  // strawberry.
  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewColdRoomCheck();
  }

  // Serves both to open the door and to repaint after something is taken, so it sets the frame
  // before looking up the clips in it.
  void viewColdRoomCheck() {
    main().show("cold");
    scene().viewItemVisibleCheck(main("butter_mc"), "butter01");
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
  }

  // The cash register.

  void devicePartsCheck() {
    // Without the part in use, the tap ends here with no repaint and no sound.
    if (!room().consume("parts01")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void deviceNumberBtnClick(View& button) { kPad.press(button, device_input_array); }

  void deviceOkBtnClick() {
    kPad.confirm(*this, zoom(), device_input_array, &LeftWall::viewDeviceAllCheck);
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    // The scene picks "input" while the part is fitted and the code unsolved. The pad is reset on
    // that frame alone, so reopening the close-up starts a new entry.
    if (zoom().label() == "input") kPad.reset(zoom(), device_input_array);
  }

  // For changes made in the close-up: the register also stands in the overview, so both are
  // repainted. Opening the close-up needs just viewDeviceCheck.
  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The digits keyed so far. They stay out of the Room because the entry is reset whenever the
  // keypad is shown afresh.
  play::Code device_input_array;
};

}  // namespace room04
