/*
 * Sets the solutions, colours 3-1-2 and digits 3523, and picks the hint from the first goal still
 * unmet, so the order of the list matters.
 */
#include "rooms/01/room.h"

namespace room01 {

void Room::startGameSet() {
  color_pass_array = {3, 1, 2};
  keta4_pass_array = {3, 5, 2, 3};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("ice01") && checkerGetFruit(4),
      checkerGetFruit(5),
      checkerGetItem("mop01"),
      checkerGetFruit(2),
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      color_pass_lock,
      checkerGetFruit(3),
      checkerGetFruit(1),
      checkerGetFruit(6),
  });
}

}  // namespace room01
