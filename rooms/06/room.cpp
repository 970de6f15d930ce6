/*
 * Sets the room's four-digit code and gives firstUnmet the goals in hint order.
 */
#include "rooms/06/room.h"

namespace room06 {

void Room::startGameSet() { keta4_pass_array = {5, 9, 2, 7}; }

// The third goal needs ball01, parts02 and fruit 3 together; lacking one leaves it unmet.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      checkerGetItem("ball01") && checkerGetItem("parts02") && checkerGetFruit(3),
      checkerGetFruit(6),
      checkerGetFruit(5),
      checkerGetItem("magnify"),
      checkerGetFruit(1),
      checkerGetFruit(2),
      checkerGetFruit(4),
  });
}

}  // namespace room06
