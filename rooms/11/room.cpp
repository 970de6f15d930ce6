/*
 * Empties the gauges and the signal pad for a new game, and orders the steps behind the hint.
 */
#include "rooms/11/room.h"

namespace room11 {

void Room::startGameSet() {
  board_input_array = {0, 0, 0};
  device_pass_lock = false;
  device_input_array.clear();
  // Two different keys from 1 to 6 must reach this sum: 2 and 6, or 3 and 5.
  device_ans_number = 8;
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(4),
      checkerGetItem("hammer01"),
      checkerGetFruit(7),
      checkerGetItem("handle01"),
      checkerGetFruit(3),
      checkerGetItem("parts03"),
      checkerUsedItem("parts03"),
      checkerGetFruit(5),
      checkerGetFruit(1),
      checkerGetFruit(6),
      checkerGetFruit(2),
  });
}

}  // namespace room11
