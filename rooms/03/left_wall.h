/*
 * Runs the left wall of room 03, where a key opens the cabinet and four digits open the shelf.
 * Taps change Room and the view methods redraw from it. Fruit 2 is the thing to watch: it shows in
 * the overview, the main picture and the shut views of both cabinet and shelf, so each of these
 * refreshes it.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/03/scene.h"

namespace room03 {

/// The exit door, the window, the cabinet with its keyhole and the shelf with its four digits.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    closeUp("window_btn", &LeftWall::viewWindowCheck);
    closeUp("cabinet_btn", &LeftWall::viewCabinetCloseCheck);
    closeUp("shelf_btn", &LeftWall::viewShelfCloseCheck);
    // The door is entered as a close-up first. The second `door_btn`, registered below for the
    // close-up, is the one that tries to leave.
    closeUp("door_btn");
    onZoomTap("paper_btn", &LeftWall::itemPaperCheck);
    onZoomTap("cabinet_lock_btn", &LeftWall::cabinetLockCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck,
               &LeftWall::viewCabinetCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("shelf_input_btn", &LeftWall::shelfInputViewCheck);
    onZoomTap("left_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("right_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("left_open_btn", &LeftWall::shelfLeftOpenCheck);
    onZoomTap("right_open_btn", &LeftWall::shelfRightOpenCheck);
    // The shelf has two doors and one closing button, so it is wired by single taps and plays its
    // own sounds, where the cabinet uses `onZoomDoor`.
    onZoomTap("shelf_close_btn", &LeftWall::shelfCloseCheck);
    onZoomTap("scissors_btn", &LeftWall::itemScissorsCheck);
    onZoomTap("fruit3_btn", &LeftWall::fruit03GetCheck);
    onZoomTap("door_btn", &LeftWall::doorOpenCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewPaperCheck(main("paper_mc"));
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewMainPlaceAllCheck();
  }

  // The window, with the paper on its sill.

  void itemPaperCheck() {
    room().itemGetSet("paper01");
    viewWindowCheck();
    // The paper is drawn in the close-up, the main picture and the overview, so the window alone
    // is not enough.
    scene().viewRoomAllCheck();
  }

  void viewWindowCheck() { scene().viewPaperCheck(zoom("paper_mc")); }

  // The cabinet, which the key from the sink unlocks.

  void cabinetLockCheck() {
    // Must precede the redraw, which opens the lock by asking whether `key01` was used. On failure
    // neither the redraw nor the unlock sound follows.
    if (!consumeOrRefuse("key01")) return;
    viewCabinetCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewCabinetOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewCabinetCloseCheck() {
    viewShut(zoom(), room().checkerUsedItem("key01"));
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The shelf: scissors behind its left door, a lemon behind its right.

  void shelfInputViewCheck() { zoom("input_mc").setVisible(true); }

  // Expects `keta4_pass_lock` to be true already, since the shut view picks the locked or unlocked
  // look from it.
  void inputKeta4ClearCheck() override {
    viewShelfCloseCheck();
    soundPlaySet("se_unlock01");
  }

  // Kept apart from `viewShelfLeftOpenCheck` so that taking the scissors can redraw the open door
  // without repeating its sound. The right door is split in the same way.
  void shelfLeftOpenCheck() {
    viewShelfLeftOpenCheck();
    soundPlaySet("se_open01");
  }

  void shelfRightOpenCheck() {
    viewShelfRightOpenCheck();
    soundPlaySet("se_open01");
  }

  void shelfCloseCheck() {
    viewShelfCloseCheck();
    soundPlaySet("se_open01");
  }

  void itemScissorsCheck() {
    room().itemGetSet("scissors01");
    viewShelfLeftOpenCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewShelfRightOpenCheck();
  }

  // Used on entering, on unlocking and on closing either door. Fruit 2 belongs to the cabinet but
  // is also drawn in this close-up.
  void viewShelfCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  void viewShelfLeftOpenCheck() { viewOpenOnItem(zoom(), "scissors01", "scissors", "left"); }
  void viewShelfRightOpenCheck() { viewOpenOnFruit(zoom(), 3, "right"); }
};

}  // namespace room03
