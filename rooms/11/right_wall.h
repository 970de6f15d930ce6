#pragma once

#include "play/place_view.h"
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
  static constexpr int BUTTON_MAX = 6;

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
    if (key.alpha() > 0) return;
    room().device_input_array.push_back(key.number());
    key.setAlpha(1);
    if (std::ssize(room().device_input_array) > NUMBER_MAX) return inputNumberBtnFail();
    viewInputNumberCheck();
  }

  void inputOkBtnClick() {
    const play::Code& entry = room().device_input_array;
    if (std::ssize(entry) != NUMBER_MAX || entry[0] + entry[1] != room().device_ans_number) {
      return inputNumberBtnFail();
    }
    room().device_pass_lock = true;
    moveBackDeviceSet();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void inputNumberBtnFail() {
    inputNumberBtnReset();
    soundPlaySet("se_button01");
  }

  void inputNumberBtnReset() {
    room().device_input_array.clear();
    viewInputNumberCheck();
    for (int number = 1; number <= BUTTON_MAX; ++number) {
      View& key = zoom(display::numbered("n", number, "_btn"));
      key.makeSingleTarget();
      key.setAlpha(0);
    }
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
