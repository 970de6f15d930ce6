/*
 * Runs the flower bench and the press. Bloom taps collect in juicer_input_array through kBlooms,
 * and OK has them judged against the room's juicer_pass_array. Once solved, the close-up moves
 * from the panel to the press, where the switch sets juicer_switch_flag and the juicer can be
 * taken. The attempt is held here, but the solved and switch flags are held in the room, where the
 * scene reads them.
 */
#pragma once

#include "play/place_view.h"
#include "play/sequence.h"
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
  // Equals the number of entries in juicer_pass_array, so the two must change together.
  static constexpr size_t COLOR_MAX = 10;
  // Since play::sorted ignores order, pressing 4, 3, 1, 3, 1, 2, 4, 3, 1, 3 matches the stored 1,
  // 1, 1, 2, 3, 3, 3, 3, 4, 4.
  static constexpr play::SequenceLock<Room> kBlooms{.solution = &Room::juicer_pass_array,
                                                    .solved = &Room::juicer_pass_lock,
                                                    .lamp = "step_mc",
                                                    .most_presses = COLOR_MAX,
                                                    .compared = play::sorted};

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
    // Must be set before the redraw, because Scene::viewJuicerCheck stays at "unlock" until this
    // flag holds.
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

  void inputColorBtnClick(View& bloom) {
    kBlooms.record(zoom(), juicer_input_array, bloom.number());
  }

  void inputOkBtnClick() {
    kBlooms.confirm(*this, zoom(), juicer_input_array, &LeftWall::viewJuicerSolvedCheck);
  }

  /// Solved, the panel gives way to the press itself.
  void viewJuicerSolvedCheck() {
    moveZoomPlaceSet("juicer_btn");
    scene().viewRoomAllCheck();
  }

  // Runs whenever the panel is opened, so an unfinished attempt is not carried over.
  void viewInputResetCheck() {
    for (int colour = 1; colour <= 4; ++colour) {
      zoom(display::numbered("c", colour, "_btn")).makeSingleTarget();
    }
    zoom("ok_btn").makeSingleTarget();
    kBlooms.reset(zoom(), juicer_input_array);
  }

  play::Code juicer_input_array;
};

}  // namespace room10
