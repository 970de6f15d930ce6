#pragma once

#include "play/dials.h"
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
  static constexpr play::Dials kDials{.prefix = "m", .highest = MARK_MAX - 1};

  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main());
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
    viewMarkBtnCheck();
  }

  void viewMarkBtnCheck() { kDials.show(main(), room().mark_input_array); }

  void markChangeBtnClick(View& dial) {
    if (!room().mark_pass_lock) kDials.turn(dial, room().mark_input_array);
  }

  void markOkBtnClick() {
    if (!play::confirm(*this, room().mark_input_array, room().mark_pass_array)) return;
    room().mark_pass_lock = true;
    viewMainPlaceAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewMainPlaceAllCheck();
  }
};

}  // namespace room03
