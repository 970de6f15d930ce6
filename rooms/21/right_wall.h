/*
 * Turns taps on one wall of the submarine into changes of the Room, then repaints from it. The
 * main view and the close-ups go through the same Scene checks, so the two agree as long as both
 * are repainted after a change. The dial lock keeps its entry in the Room, not in this class.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/21/scene.h"

namespace room21 {

/// The starboard side: the galley shelf with the can, the cutlery locker, the three sonar
/// pictures and the little sink.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    closeUp("canned_btn", &RightWall::viewCannedCheck);
    closeUp("cutlery_btn", &RightWall::viewCutleryCheck);
    closeUp("frame_btn");
    closeUp("L_btn").in("frame");
    closeUp("C_btn").in("frame");
    closeUp("R_btn").in("frame");
    closeUp("sink_btn", &RightWall::viewSinkCheck);
    onZoomCan(5, &RightWall::viewCannedCheck);
    // One handler serves the marks; the tapped view arrives as its argument and tells the lock
    // which dial to turn.
    onZoomTap("c#_btn", &RightWall::cutleryMarkBtnClick);
    onZoomTap("ok_btn", &RightWall::cutleryOkBtnClick);
    onZoomTap("parts_btn", &RightWall::itemPartsCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int MARK_MAX = 8;
  // Both ends count: 0 to 8 gives nine settings, and the answer 6, 3, 7 has to stay within them to
  // be reachable.
  static constexpr play::DialLock<Room> kCutlery{
      .dials = {.prefix = "c", .lowest = 0, .highest = MARK_MAX},
      .entry = &Room::cutlery_input_array,
      .solution = &Room::cutlery_pass_array,
      .solved = &Room::cutlery_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewCutleryCheck(main("cutlery_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The cutlery locker: fork, knife and spoon marks, each set to a ring of the sonar.

  void cutleryMarkBtnClick(View& mark) { kCutlery.turn(*this, mark); }
  void cutleryOkBtnClick() { kCutlery.confirm(*this, &RightWall::viewCutleryAllCheck); }

  void itemPartsCheck() {
    room().itemGetSet("parts06");
    viewCutleryAllCheck();
  }

  void viewCutleryCheck() {
    scene().viewCutleryCheck(zoom());
    // The Scene check picks the frame, so it must run before this test. The marks and the ok
    // button are set up on frame 1 alone.
    if (zoom().frame() != 1) return;
    kCutlery.show(zoom());
    zoom("ok_btn").makeSingleTarget();
  }

  void viewCutleryAllCheck() {
    viewCutleryCheck();
    scene().viewRoomAllCheck();
  }

  // The sink.

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewSinkCheck();
  }

  void viewSinkCheck() { scene().viewFruitVisibleCheck(zoom("fruit6_mc")); }
};

}  // namespace room21
