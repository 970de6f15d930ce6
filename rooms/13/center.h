#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/13/scene.h"

namespace room13 {

/// The frog by the fountain, with its tea caddy: a star-shaped socket and three windows strapped
/// shut, which answer a tap as a locked thing does; then three star dials.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("frog_btn", &Center::viewFrogCheck);
    onZoomTap("frog_parts_btn", &Center::frogPartsCheck);
    onZoomTap("frog_lock_btn", &Center::lockedCheck);
    onZoomTap("t#_btn", &Center::frogTurnBtnClick);
    onZoomTap("ok_btn", &Center::frogOkBtnClick);
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
  }

 private:
  static constexpr int TURN_MAX = 6;
  static constexpr play::DialLock<Room> kFrog{
      .dials = {.prefix = "t", .lowest = 1, .highest = TURN_MAX},
      .entry = &Room::frog_input_array,
      .solution = &Room::frog_pass_array,
      .solved = &Room::frog_pass_lock};

  void viewMainPlaceCheck() override { scene().viewFrogCheck(main("frog_mc")); }

  void frogPartsCheck() {
    if (!room().consume("parts04")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  void frogTurnBtnClick(View& dial) { kFrog.turn(*this, dial); }
  void frogOkBtnClick() { kFrog.confirm(*this, &Center::viewFrogAllCheck); }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewFrogAllCheck();
  }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    if (zoom().label() != "input") return;
    zoom("ok_btn").makeSingleTarget();
    kFrog.show(zoom());
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room13
