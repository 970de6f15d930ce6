/*
 * Runs the table's dial puzzle. Taps turn the dials, whose entry and solved flag live in the Room,
 * and the ok button hands the attempt to the lock with the refresh to run. What the main view
 * shows is then repainted from the Room.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/03/scene.h"

namespace room03 {

/// The sailor frog, and the three toy boats whose sails are its dials.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("m#_btn", &Table::markChangeBtnClick);
    onMainTap("ok_btn", &Table::markOkBtnClick);
    onMainTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  static constexpr int MARK_MAX = 4;  // three marks and the blank sail
  // The lock holds pointers to Room members, not values, so one constant serves while the state
  // stays in the Room. Four sail states counted from 0 end at 3, hence MARK_MAX - 1.
  static constexpr play::DialLock<Room> kFrog{.dials = {.prefix = "m", .highest = MARK_MAX - 1},
                                              .entry = &Room::mark_input_array,
                                              .solution = &Room::mark_pass_array,
                                              .solved = &Room::mark_pass_lock,
                                              .once_solved = play::OnceSolved::Frozen};

  void viewMainPlaceCheck() override {
    // The frog check is given the whole main view, so it comes before the fruits and dials are
    // looked up inside that view.
    scene().viewFrogCheck(main());
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
    viewMarkBtnCheck();
  }

  void viewMarkBtnCheck() { kFrog.show(main()); }
  void markChangeBtnClick(View& dial) { kFrog.turn(*this, dial); }
  void markOkBtnClick() { kFrog.confirm(*this, &Table::viewMainPlaceAllCheck); }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room03
