/*
 * Lets the player pick up the hook, the can opener and a strawberry from the counter. A tap
 * records the item in the Room, then the clips are repainted from that record.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/04/scene.h"

namespace room04 {

/// The shop counter, with two tools and a strawberry.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("hook_btn", &Table::itemHookCheck);
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewHookCheck(main("hook_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void itemHookCheck() {
    room().itemGetSet("hook01");
    viewMainPlaceAllCheck();
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The overview has no clip for fruit 6, so this place alone is repainted. The hook and the can
  // opener show there too and need the wider refresh.
  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceCheck();
  }
};

}  // namespace room04
