/*
 * Sets the sweet shop's starting state and its solutions, and lists its steps in the order that
 * hints follow.
 */
#include "rooms/19/room.h"

namespace room19 {

void Room::startGameSet() {
  frog_pass_lock = false;
  frog_pass_array = {3, 1, 4, 4, 2, 1};
  sink_bowl_flag = false;
  canister_pass_lock = false;
  canister_pass_array = {3, 4, 1, 2};
  // A dial's lowest value is 1, so all four start there, pointing up; 0 would be out of range.
  canister_input_array = {1, 1, 1, 1};
  keta4_pass_lock = false;
  keta4_pass_array = {7, 3, 0, 8};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(1),
      checkerGetItem("card_key01"),
      checkerGetFruit(5),
      canister_pass_lock,
      checkerUsedItem("spray01"),
      checkerGetFruit(3),
      checkerGetItem("handle04"),
      checkerGetFruit(2),
      checkerGetFruit(7),
      checkerGetFruit(4),
      checkerGetFruit(6),
  });
}

}  // namespace room19
