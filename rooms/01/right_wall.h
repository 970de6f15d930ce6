/*
 * Runs three chains on the right wall: emptying the fridge, thawing the ice and opening the
 * cabinet. Taps change Room, and the view methods read Room back to rebuild a picture. The oven
 * chain leaves this class halfway: Scene starts the clip and, when it ends, calls back through
 * `ovenWarmFinishCheck`, whichever picture is showing by then.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/01/scene.h"

namespace room01 {

/// The fridge, the oven, the cabinet with its colour dials, and the two clues: memo and clock.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainDoor("ice", play::kSealed, &RightWall::viewIceRoomCheck);
    onMainTap("ice_btn", &RightWall::itemIceCheck);
    onMainDoor("cold", play::kSealed, &RightWall::viewColdRoomCheck);
    onMainTap("fruit4_btn", &RightWall::fruit04GetCheck);
    closeUp("oven_btn", &RightWall::viewOvenCheck);
    closeUp("cabinet_btn", &RightWall::viewCabinetCloseCheck);
    closeUp("memo_btn");
    closeUp("clock_btn");
    onZoomDoor("oven", play::kHinged, &RightWall::viewOvenOpenCheck);
    onZoomTap("ice_set_btn", &RightWall::ovenIceSettingCheck);
    onZoomTap("oven_start_btn", &RightWall::ovenWarmStartCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("c#_btn", &RightWall::cabinetColorBtnClick);
    onZoomTap("ok_btn", &RightWall::cabinetOkBtnClick);
    onZoomDoor("cabinet", play::kHinged, &RightWall::viewCabinetOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("glove_btn", &RightWall::itemGloveCheck);
  }

 private:
  // Must not fall below the largest number in `color_pass_array`, {3, 1, 2}, or the first dial
  // could not reach its 3.
  static constexpr int COLOR_MAX = 3;
  // The lock itself holds no state: it points at Room's fields, so the entered colours and the
  // solved flag are kept there.
  static constexpr play::DialLock<Room> kCabinet{.dials = {.prefix = "c", .highest = COLOR_MAX},
                                                 .entry = &Room::color_input_array,
                                                 .solution = &Room::color_pass_array,
                                                 .solved = &Room::color_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewOvenCheck(main("oven_mc"));
    scene().viewGloveCheck(main("glove_mc"));
  }

  // The freezer and the fridge.

  void itemIceCheck() {
    room().itemGetSet("ice01");
    viewIceRoomCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewColdRoomCheck();
  }

  void viewIceRoomCheck() { viewOpenOnItem(main(), "ice01", "item", "ice"); }
  void viewColdRoomCheck() { viewOpenOnFruit(main(), 4, "cold"); }

  // The oven, which thaws the ice.

  void ovenIceSettingCheck() {
    if (!room().consume("ice01")) return;
    soundPlaySet("se_object01");
    viewOvenOpenCheck();
  }

  void ovenWarmStartCheck() {
    // Without ice in the oven nothing starts. The Idle test ignores further taps while Heating and
    // after Done, so the clip is not restarted.
    if (!room().checkerUsedItem("ice01") || room().oven_warm_flag != Room::Oven::Idle) return;
    scene().ovenWarmStartSet();
    viewOvenCheck();
  }

  // The clip may end while another close-up is open, so the label is checked and only the two
  // pictures that show the heating are redrawn.
  void ovenWarmFinishCheck() override {
    if (label() == "main") viewMainPlaceCheck();
    if (label() == "oven") viewOvenCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewOvenOpenCheck();
  }

  void viewOvenCheck() { viewWhile(zoom(), room().oven_warm_flag == Room::Oven::Heating, "warm"); }

  void viewOvenOpenCheck() {
    // Done has to be tested first: the ice was used before the heating began, so the line below
    // would go on showing "item" and fruit 5 would not appear. An oven opened while Heating does
    // show "item".
    if (room().oven_warm_flag == Room::Oven::Done) return viewOpenOnFruit(zoom(), 5);
    zoom().show(room().checkerUsedItem("ice01") ? "item" : "setting");
  }

  // The cabinet, which holds the glove.

  void cabinetColorBtnClick(View& dial) { kCabinet.turn(*this, dial); }
  void cabinetOkBtnClick() { kCabinet.confirm(*this, &RightWall::viewCabinetCloseCheck); }

  void itemGloveCheck() {
    room().itemGetSet("glove01");
    viewCabinetOpenCheck();
    // The glove is drawn in the overview too, unlike the ice and fruit 4, which need no scene
    // redraw.
    scene().viewRoomAllCheck();
  }

  // Serves three moments: entering the close-up, shutting the door and confirming the dials.
  void viewCabinetCloseCheck() {
    viewShut(zoom(), room().color_pass_lock);
    kCabinet.show(zoom());
    scene().viewGloveCheck(zoom("glove_mc"));
  }

  void viewCabinetOpenCheck() { viewOpenOnItem(zoom(), "glove01", "glove"); }
};

}  // namespace room01
