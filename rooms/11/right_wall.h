#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/11/scene.h"

namespace room11 {

/// The hammer on its pegs, the signal box with its cabinet and pad, and the window on the sea.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    closeUp("input_btn", &RightWall::viewInputCheck)
        .in("device")
        .backWith(&RightWall::viewCabinetOpenCheck);
    closeUp("window_btn", &RightWall::viewWindowCloseCheck);
    onMainTap("hammer_btn", &RightWall::itemHammerCheck);
    onZoomTap("device_lock_btn", &RightWall::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &RightWall::viewCabinetOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("input_parts_btn", &RightWall::inputPartsCheck);
    onZoomTap("n#_btn", &RightWall::inputNumberBtnClick);
    onZoomTap("ok_btn", &RightWall::inputOkBtnClick);
    onZoomDoor("window", play::kHinged, &RightWall::viewWindowOpenCheck,
               &RightWall::viewWindowCloseCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int NUMBER_MAX = 2;
  /// Keys 1 to 6, two of them an attempt, judged at OK by what they add up to.
  static constexpr play::PressOncePad<Room, play::Code, int> kPad{
      .solution = &Room::device_ans_number,
      .solved = &Room::device_pass_lock,
      .last = 6,
      .most_presses = NUMBER_MAX,
      .compared = play::summed};

  void viewMainPlaceCheck() override {
    scene().viewHammerCheck(main("hammer_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void itemHammerCheck() {
    room().itemGetSet("hammer01");
    viewMainPlaceAllCheck();
  }

  // The signal box: a lamp chamber above, and below it the cabinet with the bulb socket.

  /// Back from the socket, with the cabinet still open.
  void moveBackDeviceSet() {
    moveZoomPlaceSet("device_btn");
    viewCabinetOpenCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  void viewDeviceCheck() { scene().viewDeviceCheck(zoom()); }

  void viewDeviceInputCheck(View& view) const {
    if (room().device_pass_lock) return view.show("unlock");
    view.show(room().checkerUsedItem("parts03") ? "input" : "open");
  }

  void viewCabinetOpenCheck() { viewDeviceInputCheck(zoom("cabinet_mc")); }
  void viewCabinetCloseCheck() { zoom("cabinet_mc").show(1); }

  // The socket, and the pad that the bulb lights: two different numbers that add up to the
  // lamps of the two boats at sea.

  void inputPartsCheck() {
    if (!room().consume("parts03")) return;
    viewInputCheck();
    soundPlaySet("se_object01");
  }

  void viewInputCheck() {
    viewDeviceInputCheck(zoom());
    if (zoom().label() == "input") {
      zoom("ok_btn").makeSingleTarget();
      inputNumberBtnReset();
    } else if (zoom().label() == "unlock") {
      viewInputNumberCheck();
    }
  }

  /// A pressed key stays lit for the rest of the attempt, so the two numbers always differ.
  void inputNumberBtnClick(View& key) {
    kPad.press(key, room().device_input_array);
    viewInputNumberCheck();
  }

  void inputOkBtnClick() {
    if (kPad.confirm(*this, zoom(), room().device_input_array, &RightWall::viewDeviceOpenCheck)) {
      return;
    }
    viewInputNumberCheck();
  }

  /// The pad solved: back to the signal box, whose lamp chamber now stands open.
  void viewDeviceOpenCheck() {
    moveBackDeviceSet();
    scene().viewRoomAllCheck();
  }

  void inputNumberBtnReset() {
    kPad.reset(zoom(), room().device_input_array);
    viewInputNumberCheck();
  }

  void viewInputNumberCheck() {
    const play::Code& entry = room().device_input_array;
    for (int number = 1; number <= NUMBER_MAX; ++number) {
      View& shown = zoom(display::numbered("num", number, "_mc"));
      shown.setVisible(std::ssize(entry) >= number);
      if (shown.visible()) shown.show(entry[number - 1]);
    }
  }

  // The window, with a sprig on the gallery outside.

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewWindowOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewWindowCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit6_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnFruit(zoom(), 6); }
};

}  // namespace room11
