/*
 * Sets the marks 2-3-1 and the digits 8164, and picks the hint from the first goal still unmet, so
 * the list's order matters.
 */
#include "rooms/03/room.h"

namespace room03 {

void Room::startGameSet() {
  mark_pass_array = {2, 3, 1};
  keta4_pass_array = {8, 1, 6, 4};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetFruit(5),
      checkerGetFruit(6),
      checkerGetItem("key01"),
      checkerGetFruit(2),
      checkerGetItem("paper01"),
      checkerGetFruit(3),
      checkerGetFruit(4),
      checkerGetFruit(7),
      checkerGetFruit(1),
  });
}

}  // namespace room03
