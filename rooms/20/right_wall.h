#pragma once

#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/20/scene.h"

namespace room20 {

/// The way out between the tent flaps, the spice balance beside it, the brass box and the
/// saddle-cloth panel.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("door_btn", &RightWall::viewDoorCheck);
    closeUp("seesaw_btn", &RightWall::viewSeesawCheck);
    closeUp("box_btn", &RightWall::viewBoxCheck);
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
    onZoomTap("seesaw_lock_btn", &RightWall::lockedCheck);
    onZoomTap("jar_open_btn", &RightWall::seesawJarOpenCheck);
    onZoomTap("jar_close_btn", &RightWall::seesawJarCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("sugar_btn", &RightWall::itemSugarCheck);
    onZoomTap("seesaw_pot_btn", &RightWall::seesawPotSetCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("box_input_btn", &RightWall::boxInputViewCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
    onZoomTap("c#_btn", &RightWall::deviceColorBtnClick);
    onZoomTap("plate_btn", &RightWall::itemPlateCheck);
  }

 private:
  /// Six presses of the three cloths, in the order of the caravan in the hanging.
  static constexpr play::SequenceLock<Room> kDevice{.solution = &Room::device_pass_array,
                                                    .solved = &Room::device_pass_lock,
                                                    .lamp = "lamp_mc",
                                                    .solved_sound = "se_object01"};

  void viewMainPlaceCheck() override {
    scene().viewSeesawCheck(main("seesaw_mc"));
    scene().viewBoxCheck(main("box_mc"));
    scene().viewDeviceCheck(main("device_mc"));
  }

  void viewDoorCheck() { scene().viewSeesawCheck(zoom("seesaw_mc")); }

  // The balance: a jar on its pan, then the sugar loaf, then the frog's pot, which tips it.

  void seesawJarOpenCheck() { zoom().show("open"); }
  void seesawJarCloseCheck() { zoom().show(1); }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewSeesawAllCheck();
    soundPlaySet("se_object01");
  }

  void itemSugarCheck() {
    room().itemGetSet("sugar01");
    viewSeesawAllCheck();
  }

  void seesawPotSetCheck() {
    if (room().consume("sugar01", Room::kSugarOnBalance)) {
      viewSeesawAllCheck();
      return soundPlaySet("se_open02");
    }
    if (!room().consume("pot02")) return;
    viewSeesawAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewSeesawAllCheck();
  }

  void viewSeesawCheck() { scene().viewSeesawCheck(zoom()); }

  void viewSeesawAllCheck() {
    viewSeesawCheck();
    scene().viewRoomAllCheck();
  }

  // The brass box and its four wheels.

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewBoxAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewBoxAllCheck();
  }

  void viewBoxCheck() { scene().viewBoxCheck(zoom()); }

  void viewBoxAllCheck() {
    viewBoxCheck();
    scene().viewRoomAllCheck();
  }

  // The saddle-cloth panel, whose drawer holds the plate.

  void deviceColorBtnClick(View& button) {
    kDevice.press(*this, zoom(), device_input_array, button.number(), &RightWall::viewDeviceCheck);
  }

  void deviceColorBtnReset() { kDevice.reset(zoom(), device_input_array); }

  void itemPlateCheck() {
    room().itemGetSet("plate01");
    viewDeviceCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    if (zoom().frame() != 1) return;
    for (const char* button : {"c1_btn", "c2_btn", "c3_btn"}) zoom(button).makeSingleTarget();
    deviceColorBtnReset();
  }

  play::Code device_input_array;  ///< The cloths pressed so far in this attempt.
};

}  // namespace room20
