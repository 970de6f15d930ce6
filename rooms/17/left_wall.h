/*
 * Wires taps and doors in the constructor to handlers that share one pattern: change the room's
 * state, redraw the close-up from it, then redraw the overview if the change shows there. Solving
 * the dial palette gives access to key11, which unlocks the cupboard holding cap_opener01 and
 * fruit 1. Scene does much of the drawing, for main view and close-up alike.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/17/scene.h"

namespace room17 {

/// The cupboard with two doors, the hatch in the wall, the frog with its palette, and the can.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("board_btn", &LeftWall::viewBoardCloseCheck);
    closeUp("hole_btn");
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    onZoomTap("board_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("board_keyhole_btn", &LeftWall::boardKeyholeCheck);
    // Both doors return to the same shut view, so closing either one redraws the whole cupboard.
    onZoomDoor("board_L", kCupboardDoor, &LeftWall::viewBoardLeftOpenCheck,
               &LeftWall::viewBoardCloseCheck);
    onZoomDoor("board_R", kCupboardDoor, &LeftWall::viewBoardRightOpenCheck,
               &LeftWall::viewBoardCloseCheck);
    onZoomTap("cap_opener_btn", &LeftWall::itemCapOpenerCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomDoor("hole", play::kHinged, &LeftWall::viewHoleOpenCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("c#_btn", &LeftWall::frogColorBtnClick);
    onZoomTap("ok_btn", &LeftWall::frogOkBtnClick);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);
    onZoomCan(3, &LeftWall::viewCannedAllCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;
  static constexpr play::DoorSounds kCupboardDoor{"se_open02", "se_open02"};
  // The dials reach Room through member pointers, so the entry and the solved flag live in the
  // room and not in this place. The solution 4, 1, 3, 2 stays within the highest value of 4.
  static constexpr play::DialLock<Room> kPalette{.dials = {.prefix = "c", .highest = COLOR_MAX},
                                                 .entry = &Room::frog_input_array,
                                                 .solution = &Room::frog_pass_array,
                                                 .solved = &Room::frog_pass_lock,
                                                 .once_solved = play::OnceSolved::Frozen,
                                                 .solved_sound = "se_object01"};

  void viewMainPlaceCheck() override {
    scene().viewBoardCheck(main("board_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  // The cupboard, which the frog's key unlocks.

  void boardKeyholeCheck() {
    // Without a successful use of key11 nothing is redrawn and no unlocking sound plays.
    if (!consumeOrRefuse("key11")) return;
    viewBoardCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void itemCapOpenerCheck() {
    room().itemGetSet("cap_opener01");
    viewBoardLeftOpenCheck();
    scene().viewRoomAllCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewBoardRightOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewBoardCloseCheck() { scene().viewBoardCheck(zoom()); }

  void viewBoardLeftOpenCheck() {
    viewOpenOnItem(zoom(), "cap_opener01", "cap_opener", "L");
    // The first call deals with the left compartment. Fruit 1 belongs to the right one and has its
    // own view, which must be refreshed too, or it could still show after being taken.
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
  }

  void viewBoardRightOpenCheck() {
    viewOpenOnFruit(zoom(), 1, "R");
    scene().viewBoardCapOpenerCheck(zoom("cap_opener_mc"));
  }

  // The hatch.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    // No overview redraw follows, because Scene::viewRoomAllCheck draws nothing for fruit 2.
    viewHoleOpenCheck();
  }

  void viewHoleOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The frog's palette, whose wells are the colour dials.

  void frogColorBtnClick(View& well) { kPalette.turn(*this, well); }
  // Hands over viewFrogAllCheck, not viewFrogCheck, so that the frog in the overview is updated as
  // well.
  void frogOkBtnClick() { kPalette.confirm(*this, &LeftWall::viewFrogAllCheck); }

  void itemKeyCheck() {
    room().itemGetSet("key11");
    viewFrogAllCheck();
  }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    kPalette.show(zoom());
    // Must follow the scene's call, which picks the frame; ok_btn is looked up only while frame 1
    // is showing.
    if (zoom().frame() == 1) zoom("ok_btn").makeSingleTarget();
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The can in the overview depends on the same state, so it has to be redrawn together with the
  // close-up.
  void viewCannedAllCheck() {
    viewCannedCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room17
