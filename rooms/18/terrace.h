#pragma once

#include "play/code_widget.h"
#include "play/dial_lock.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The glass door to the terrace with its code, and out there the bistro table with the colour
/// box, and the plant rack.
class Terrace final : public play::Place<Scene> {
 public:
  Terrace() {
    onMainDoor("door", kSliding, &Terrace::viewDoorOpenCheck, &Terrace::viewDoorCloseCheck,
               play::DoorGate::lock(&Terrace::doorUnlocked, &Terrace::doorInputViewCheck));
    onMainTap("table_btn", &Terrace::outThroughDoorCheck);
    onMainTap("rack_btn", &Terrace::outThroughDoorCheck);
    closeUp("table_btn", &Terrace::viewTableCheck).backWith(&Terrace::viewDoorOpenCheck);
    closeUp("rack_btn", &Terrace::viewRackCheck).backWith(&Terrace::viewDoorOpenCheck);
    closeUp("device_btn", &Terrace::viewDeviceCheck).in("table");
    onZoomTap("c#_btn", &Terrace::deviceColorBtnClick);
    onZoomTap("ok_btn", &Terrace::deviceOkBtnClick);
    onZoomTap("fruit5_btn", &Terrace::fruit05GetCheck);
    onZoomTap("magic_hand_btn", &Terrace::itemMagicHandCheck);
    onZoomTap("fruit6_btn", &Terrace::fruit06GetCheck);
  }

 private:
  static constexpr play::DoorSounds kSliding{"se_door01", "se_door01"};
  static constexpr int COLOR_MAX = 4;
  /// Once solved the dials still turn, and a match on OK only opens the box again.
  static constexpr play::DialLock<Room> kDevice{.dials = {.prefix = "c", .highest = COLOR_MAX},
                                                .entry = &Room::device_input_array,
                                                .solution = &Room::device_pass_array,
                                                .solved = &Room::device_pass_lock,
                                                .once_solved = play::OnceSolved::Turning};

  void viewMainPlaceCheck() override { viewDoorCloseCheck(); }

  // The glass door.

  bool doorUnlocked() const { return room().keta4_pass_lock; }
  void doorInputViewCheck() { main("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    main("input_mc").setVisible(false);
    viewDoorCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void viewDoorCloseCheck() {
    main().show(1);
    viewTerraceCheck();
  }

  void viewDoorOpenCheck() {
    main().show("open");
    viewTerraceCheck();
  }

  /// The table and the rack are seen through the glass whether the door stands open or shut; once
  /// the code has unlocked it, a tap on either slides the door aside on the way out to it.
  void outThroughDoorCheck(View& tapped) {
    if (!doorUnlocked()) return;
    if (main().label() != "open") soundPlaySet(kSliding.opening);
    moveZoomPlaceSet(tapped.name());
  }

  /// What the glass shows of the terrace, shut or open.
  void viewTerraceCheck() {
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  // The bistro table and its colour box.

  void deviceColorBtnClick(View& dial) { kDevice.turn(*this, dial); }

  void deviceOkBtnClick() { kDevice.confirm(*this, &Terrace::viewDeviceOpenCheck); }

  /// Solved: back at the table, with the box open, and the overview too.
  void viewDeviceOpenCheck() {
    moveZoomPlaceSet("table_btn");
    scene().viewRoomAllCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewTableCheck();
    scene().viewRoomAllCheck();
  }

  void viewTableCheck() { scene().viewDeviceCheck(zoom()); }

  void viewDeviceCheck() {
    kDevice.show(zoom());
    zoom("ok_btn").makeSingleTarget();
  }

  // The plant rack.

  void itemMagicHandCheck() {
    room().itemGetSet("magic_hand");
    viewRackCheck();
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewRackCheck();
    scene().viewRoomAllCheck();
  }

  void viewRackCheck() {
    scene().viewItemVisibleCheck(zoom("magic_hand_mc"), "magic_hand");
    scene().viewFruitVisibleCheck(zoom("fruit6_mc"));
  }
};

}  // namespace room18
