/*
 * Runs the sideboard and the tile box in their close-ups. Both start shut: the sideboard waits for
 * handle06 to be used, the box for the four-digit lock held in the Room. Each then has a check for
 * its shut look and one for its open look, and a handler that takes something from inside ends
 * with the open one.
 */
#pragma once

#include "play/code_widget.h"
#include "play/place_view.h"
#include "rooms/22/scene.h"

namespace room22 {

/// The kiln wall: the board of cracked test tiles, the tile box on the kiln's ledge, and the
/// sideboard beside the firebox.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("frame_btn");
    closeUp("sideboard_btn", &Center::viewSideboardCloseCheck);
    closeUp("box_btn", &Center::viewBoxCloseCheck);

    onZoomTap("sideboard_lock_btn", &Center::lockedCheck);
    onZoomTap("sideboard_handle_btn", &Center::sideboardHandleCheck);
    onZoomDoor("sideboard", play::kHinged, &Center::viewSideboardOpenCheck,
               &Center::viewSideboardCloseCheck);
    onZoomTap("parts_btn", &Center::itemPartsCheck);
    onZoomTap("fruit2_btn", &Center::fruit02GetCheck);

    onZoomTap("box_input_btn", &Center::boxInputViewCheck);
    onZoomDoor("box", play::kHinged, &Center::viewBoxOpenCheck, &Center::viewBoxCloseCheck);
    onZoomTap("wrench_btn", &Center::itemWrenchCheck);
  }

  // The repaint reads keta4_pass_lock, so the lock must be set before this runs. The box is not
  // among the clips viewRoomAllCheck repaints, so the close-up is enough.
  void inputKeta4ClearCheck() override {
    viewBoxCloseCheck();
    soundPlaySet("se_unlock01");
  }

 private:
  void viewMainPlaceCheck() override { scene().viewSideboardCheck(main("sideboard_mc")); }

  // The sideboard, with a bare spindle where its handle belongs.

  void sideboardHandleCheck() {
    // This has to come first: the sideboard is painted by whether handle06 has been used. On a
    // refusal nothing is repainted and the unlocking sound stays silent.
    if (!consumeOrRefuse("handle06")) return;
    viewSideboardCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void itemPartsCheck() {
    room().itemGetSet("parts07");
    viewSideboardOpenCheck();
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewSideboardOpenCheck();
  }

  void viewSideboardCloseCheck() {
    scene().viewSideboardCheck(zoom());
    viewSideboardItemCheck();
  }

  void viewSideboardOpenCheck() {
    zoom().show("open");
    viewSideboardItemCheck();
  }

  // Shared by the shut and the open look, and called after the frame is chosen, so a taken item or
  // fruit is treated alike in both.
  void viewSideboardItemCheck() {
    scene().viewItemVisibleCheck(zoom("parts_mc"), "parts07");
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  // The tile box, shut by four digits.

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  void itemWrenchCheck() {
    room().itemGetSet("wrench01");
    viewBoxOpenCheck();
  }

  void viewBoxCloseCheck() { viewShut(zoom(), room().keta4_pass_lock); }
  void viewBoxOpenCheck() { viewOpenOnItem(zoom(), "wrench01", "wrench"); }
};

}  // namespace room22
