#pragma once

#include <algorithm>

#include "play/place_view.h"
#include "rooms/10/scene.h"

namespace room10 {

/// The flower bench with its orange tree, and the press whose four bloom buttons make its lock.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("juicer_btn", &LeftWall::viewJuicerCheck);
    closeUp("input_btn", &LeftWall::viewInputResetCheck).in("juicer");
    onMainTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("c#_btn", &LeftWall::inputColorBtnClick);
    onZoomTap("ok_btn", &LeftWall::inputOkBtnClick);
    onZoomTap("juicer_switch_btn", &LeftWall::juicerSwitchCheck);
    onZoomTap("juicer_get_btn", &LeftWall::itemJuicerCheck);
  }

 private:
  static constexpr size_t COLOR_MAX = 10;

  void viewMainPlaceCheck() override {
    scene().viewJuicerCheck(main("juicer_mc"));
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewMainPlaceAllCheck();
  }

  // The press.

  void juicerSwitchCheck() {
    room().juicer_switch_flag = true;
    viewJuicerAllCheck();
    soundPlaySet("se_mixer");
  }

  void itemJuicerCheck() {
    room().itemGetSet("juicer");
    viewJuicerAllCheck();
  }

  void viewJuicerCheck() { scene().viewJuicerCheck(zoom()); }

  void viewJuicerAllCheck() {
    viewJuicerCheck();
    scene().viewRoomAllCheck();
  }

  // Its panel: ten presses, of which only how many of each bloom counts.

  void inputColorBtnClick(View& button) {
    juicer_input_array.push_back(button.number());
    if (juicer_input_array.size() > COLOR_MAX) return inputColorBtnFail();
    zoom("step_mc").show(static_cast<int>(juicer_input_array.size()) + 1);
  }

  void inputOkBtnClick() {
    play::Code counted = juicer_input_array;
    std::ranges::sort(counted);
    if (!play::confirm(zoom(), counted, room().juicer_pass_array)) return inputColorBtnReset();
    room().juicer_pass_lock = true;
    moveZoomPlaceSet("juicer_btn");
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void inputColorBtnFail() {
    inputColorBtnReset();
    soundPlaySet("se_button01");
  }

  void viewInputResetCheck() {
    for (int colour = 1; colour <= 4; ++colour) {
      zoom(display::numbered("c", colour, "_btn")).makeSingleTarget();
    }
    zoom("ok_btn").makeSingleTarget();
    inputColorBtnReset();
  }

  void inputColorBtnReset() {
    juicer_input_array.clear();
    zoom("step_mc").show(1);
  }

  play::Code juicer_input_array;
};

}  // namespace room10
