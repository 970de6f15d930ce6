/*
 * Runs two separate puzzles, both in close-ups. Tea given to the frog releases fruit 3, and four
 * colours open the box with the screwdriver. The frog is also drawn in the overview, so its
 * changes redraw the scene, while the box is redrawn in its close-up only.
 */
#pragma once

#include "play/code_widget.h"
#include "rooms/02/scene.h"

namespace room02 {

/// The exit door, the frog that waits for its tea, and the sewing box with its colour lock.
class Door final : public play::Place<Scene> {
 public:
  Door() {
    onMainTap("door_btn", &Door::doorOpenCheck);
    closeUp("frog_btn", &Door::viewFrogCheck);
    closeUp("box_btn", &Door::viewBoxCloseCheck);
    onZoomTap("tea_btn", &Door::frogTeaCheck);
    onZoomTap("fruit3_btn", &Door::fruit03GetCheck);
    onZoomTap("box_input_btn", &Door::boxInputViewCheck);
    onZoomDoor("box", play::kHinged, &Door::viewBoxOpenCheck, &Door::viewBoxCloseCheck);
    onZoomTap("screwdriver_btn", &Door::itemScrewdriverCheck);
  }

 private:
  // Equals the largest number in `color4_pass_array`, {4, 2, 3, 1}; a lower limit would put the 4
  // out of reach.
  static constexpr int COLOR_MAX = 4;

  void viewMainPlaceCheck() override { scene().viewFrogCheck(main("frog_mc")); }

  // The frog.

  void frogTeaCheck() {
    if (!room().consume("tea01")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The sewing box, which holds the screwdriver.

  void boxInputViewCheck() {
    auto& widget = zoom().child<play::ColorWidget>("input_mc");
    // Set before the widget is shown, so that it does not appear with another limit.
    widget.color_max_number = COLOR_MAX;
    widget.setVisible(true);
  }

  void inputColor4ClearCheck() override {
    // Draws the box from `color4_pass_lock`, which must therefore be true before this hook runs.
    viewBoxCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemScrewdriverCheck() {
    room().itemGetSet("screwdriver01");
    viewBoxOpenCheck();
  }

  void viewBoxCloseCheck() { viewShut(zoom(), room().color4_pass_lock); }
  void viewBoxOpenCheck() { viewOpenOnItem(zoom(), "screwdriver01", "screwdriver"); }
};

}  // namespace room02
