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
                                                 .last = INPUT_MAX};

  // The cabinet: a glass that key06 unlocks, and behind it a door with nine tiles.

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

  // The case, whose three doors open one at a time.

  void caseOpen01Check() { zoom().show("OP1"); }
  void caseOpen02Check() { viewCaseFruitCheck(); }
  void caseOpen03Check() { zoom().show("OP3"); }
  void caseCloseCheck() { zoom().show(1); }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewCaseFruitCheck();
  }

  void viewCaseFruitCheck() { viewOpenOnFruit(zoom(), 5); }

  play::Code cabinet_input_array;
};

}  // namespace room13
