#pragma once

#include "play/dials.h"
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
  static constexpr int COLOR_MAX = 3;
  static constexpr play::Dials kDials{.prefix = "c", .highest = COLOR_MAX};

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
    if (!room().checkerUsedItem("ice01") || room().oven_warm_flag != Room::Oven::Idle) return;
    scene().ovenWarmStartSet();
    viewOvenCheck();
  }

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
    if (room().oven_warm_flag == Room::Oven::Done) return viewOpenOnFruit(zoom(), 5);
    zoom().show(room().checkerUsedItem("ice01") ? "item" : "setting");
  }

  // The cabinet, which holds the glove.

  void cabinetColorBtnClick(View& dial) { kDials.turn(dial, room().color_input_array); }

  void cabinetOkBtnClick() {
    if (!play::confirm(*this, room().color_input_array, room().color_pass_array)) return;
    room().color_pass_lock = true;
    viewCabinetCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemGloveCheck() {
    room().itemGetSet("glove01");
    viewCabinetOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewCabinetCloseCheck() {
    viewShut(zoom(), room().color_pass_lock);
    if (!room().color_pass_lock) kDials.show(zoom(), room().color_input_array);
    scene().viewGloveCheck(zoom("glove_mc"));
  }

  void viewCabinetOpenCheck() { viewOpenOnItem(zoom(), "glove01", "glove"); }
};

}  // namespace room01
