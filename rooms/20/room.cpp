/*
 * Resets the tent to a cold oven and unsolved locks, and lists its steps in the order that hints
 * follow.
 */
#include "rooms/20/room.h"

namespace room20 {

void Room::startGameSet() {
  oven_warm_flag = Oven::Cold;
  device_pass_lock = false;
  device_pass_array = {2, 3, 1, 1, 3, 2};
  keta4_pass_lock = false;
  keta4_pass_array = {7, 0, 5, 8};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  // A step joined by && needs both halves: with sugar01 taken but fruit 4 left, it still counts as
  // unmet.
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      checkerGetFruit(6),
      checkerGetItem("sugar01") && checkerGetFruit(4),
      device_pass_lock,
      checkerGetItem("key13"),
      checkerGetItem("handle05") && checkerGetFruit(1),
      checkerGetFruit(2),
      checkerGetFruit(5),
      checkerGetFruit(3),
  });
}

}  // namespace room20
