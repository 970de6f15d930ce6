#pragma once

#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/22/scene.h"

namespace room22 {

/// The wedging table: the can opener, a persimmon, the coil pot and the banding wheel on its box.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    closeUp("device_btn", &Table::viewDeviceCheck);

    onZoomTap("device_parts_btn", &Table::devicePartsCheck);
    onZoomTap("device_lock_btn", &Table::lockedCheck);
    onZoomTap("L_btn", &Table::deviceArwBtnClick);
    onZoomTap("R_btn", &Table::deviceArwBtnClick);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
    onZoomDoor("device", play::kSilent, &Table::viewDeviceOpenCheck, &Table::viewDeviceCheck);
    onZoomTap("handle_btn", &Table::itemDrawerHandleCheck);
  }

 private:
  static constexpr play::SequenceLock<Room, play::Words> kDevice{
      .solution = &Room::device_pass_array,
      .solved = &Room::device_pass_lock,
      .lamp = "lamp_mc",
      .blink = "miss_mc"};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  // The banding wheel, which wants its spindle, and then six turns, one a coil of the pot.

  void devicePartsCheck() {
    if (!room().consume("parts07")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  /// "L_btn" turns the wheel left, "R_btn" right.
  void deviceArwBtnClick(View& arrow) {
    const std::string& name = arrow.name();
    kDevice.press(*this, zoom(), device_input_array, name.substr(0, name.find('_')),
                  &Table::viewDeviceAllCheck);
  }

  void deviceArwBtnReset() { kDevice.reset(zoom(), device_input_array); }

  /// The drawer stays out, so that the handle lying in it is in reach at once.
  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewDeviceOpenCheck();
    scene().viewRoomAllCheck();
  }

  void itemDrawerHandleCheck() {
    room().itemGetSet("handle07");
    viewDeviceOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    scene().viewJarCheck(zoom("jar_mc"));
    if (zoom().label() != "input") return;
    zoom("L_btn").makeSingleTarget();
    zoom("R_btn").makeSingleTarget();
    deviceArwBtnReset();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  void viewDeviceOpenCheck() { viewOpenOnItem(zoom(), "handle07", "handle"); }

  play::Words device_input_array;
};

}  // namespace room22
