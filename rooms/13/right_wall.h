#pragma once

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/13/scene.h"

namespace room13 {

/// The street door under the clock, the niche cabinet behind its glass, and the case of three
/// doors.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("door_btn");
    closeUp("clock_btn");
    closeUp("cabinet_btn", &RightWall::viewGlassCloseCheck);
    closeUp("case_btn");
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
    onZoomDoor("glass", play::kHinged, &RightWall::viewGlassOpenCheck,
               &RightWall::viewGlassCloseCheck, play::DoorGate::key("key06"));
    onZoomTap("p#_btn", &RightWall::cabinetInputBtnClick);
    onZoomDoor("cabinet", play::kHinged, &RightWall::viewCabinetOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("case_open1_btn", &RightWall::caseOpen01Check);
    onZoomTap("case_open2_btn", &RightWall::caseOpen02Check);
    onZoomTap("case_open3_btn", &RightWall::caseOpen03Check);
    onZoomTap("case_close#_btn", &RightWall::caseCloseCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
  }

 private:
  static constexpr int INPUT_MAX = 9;
  static constexpr play::PressOncePad<Room> kPad{.solution = &Room::cabinet_pass_array,
                                                 .solved = &Room::cabinet_pass_lock,
                                                 .prefix = "p",
                                                 .last = INPUT_MAX,
                                                 .lamp = "count_mc",
                                                 .blink = "lamp_mc"};

  // The cabinet: a glass that key06 unlocks, and behind it a door with nine tiles, which count
  // their presses on a row of lights and blink the lamp at a miss, as the brass box does.

  void cabinetInputBtnClick(View& tile) {
    kPad.press(*this, tile, cabinet_input_array, &RightWall::viewCabinetCloseCheck);
  }

  void cabinetInputBtnReset() { kPad.reset(zoom(), cabinet_input_array); }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetOpenCheck();
  }

  void viewGlassCloseCheck() { zoom().show(1); }

  void viewGlassOpenCheck() {
    if (room().cabinet_pass_lock) return zoom().show("unlock");
    zoom().show("input");
    cabinetInputBtnReset();
  }

  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 4); }
  void viewCabinetCloseCheck() { viewGlassOpenCheck(); }

  // The case, whose three drawers come out one at a time: the one that was out slides home as
  // another is pulled, so that it is seen to go back.

  void caseOpen01Check() {
    caseDrawerPull([this] { zoom().show("OP1"); });
  }
  void caseOpen02Check() {
    caseDrawerPull([this] { viewCaseFruitCheck(); });
  }
  void caseOpen03Check() {
    caseDrawerPull([this] { zoom().show("OP3"); });
  }
  void caseCloseCheck() {
    caseDrawerPull([this] { zoom().show(1); });
  }

  template <class Show>
  void caseDrawerPull(Show show) {
    const int was_out = caseDrawerOut();
    show();
    if (was_out > 0) zoom(display::numbered("drawer", was_out, "_mc")).playFrom("home");
  }

  /// The drawer that stands out, by the frame: 0 while all are shut.
  int caseDrawerOut() {
    const std::string_view label = zoom().label();
    if (label == "OP1") return 1;
    if (label == "fruit" || label == "empty") return 2;
    if (label == "OP3") return 3;
    return 0;
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewCaseFruitCheck();
  }

  void viewCaseFruitCheck() { viewOpenOnFruit(zoom(), 5); }

  play::Code cabinet_input_array;
};

}  // namespace room13
