/*
 * Runs the table's five-colour lock and the fruit it holds. A tap on a pennant goes through
 * kPennants, which works on the entry, answer and solved flag kept in Room, and the scene then
 * draws the table from that flag.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/14/scene.h"

namespace room14 {

/// The table by the trunk, whose drawer is held by five pennant buttons.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("table_lock_btn", &Table::lockedCheck);
    onMainTap("c#_btn", &Table::tableColorBtnClick);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;
  // Judged live, as this table has no confirm button: the answer 3, 1, 4, 4, 2 is entered by taps
  // alone, from 0, 0, 0, 0, 0.
  static constexpr play::DialLock<Room> kPennants{.dials = {.prefix = "c", .highest = COLOR_MAX},
                                                  .entry = &Room::color_input_array,
                                                  .solution = &Room::color_pass_array,
                                                  .solved = &Room::color_pass_lock,
                                                  .judged = play::Judged::Live};

  void viewMainPlaceCheck() override {
    // The table's own state is drawn first, then the pennants on top of it.
    scene().viewTableCheck(main());
    kPennants.show(main());
  }

  void tableColorBtnClick(View& pennant) {
    kPennants.turn(*this, pennant, &Table::viewMainPlaceAllCheck);
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room14
