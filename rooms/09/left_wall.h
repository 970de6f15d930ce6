/*
 * Runs the left wall's picture, box and name plate, which are worked in close-ups. Taps change the
 * Room and then redraw from it. The picture and the box redraw just their close-up, while the name
 * plate also has a clip in the wider views and so redraws the whole room.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/09/scene.h"

namespace room09 {

/// The hinged picture, the box with its four-digit lock, and the name plate on the great cask.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("frame_btn");
    closeUp("box_btn", &LeftWall::viewBoxCloseCheck);
    closeUp("word_btn", &LeftWall::viewWordCheck);
    onZoomDoor("frame", play::kHinged, &LeftWall::viewFrameOpenCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("box_input_btn", &LeftWall::boxInputViewCheck);
    onZoomDoor("box", play::kHinged, &LeftWall::viewBoxOpenCheck, &LeftWall::viewBoxCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("screw_btn", &LeftWall::wordScrewCheck);
    onZoomTap("fruit3_btn", &LeftWall::fruit03GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewWordCheck(main("word_mc")); }

  // The picture, which hides a niche.

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrameOpenCheck();
  }

  void viewFrameOpenCheck() { viewOpenOnFruit(zoom(), 1); }

  // The box.

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  // Clearing the code unlocks the box but leaves it shut: the redraw is the shut pose, now with
  // keta4_pass_lock set, and the player still has to open the door.
  void inputKeta4ClearCheck() override {
    viewBoxCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewBoxOpenCheck();
  }

  void viewBoxCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    // The shut pose has a clip for fruit 2 as well, so it must follow whether the fruit was taken.
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  void viewBoxOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The name plate, held up by one screw.

  void wordScrewCheck() {
    // Without the screwdriver the plate stays as it is, with no redraw and no sound.
    if (!consumeOrRefuse("screwdriver01")) return;
    viewWordAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewWordAllCheck();
  }

  void viewWordCheck() { scene().viewWordCheck(zoom()); }

  void viewWordAllCheck() {
    viewWordCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room09
