/*
 * Sets the frog and keta4 codes at game start and supplies the ordered progress checks behind the
 * hint number.
 */
#include "rooms/17/room.h"

namespace room17 {

void Room::startGameSet() {
  frog_pass_array = {4, 1, 3, 2};
  keta4_pass_array = {7, 2, 8, 5};
}

int Room::checkerHintNumberGet() const {
  // Entries joined by && stay unmet until both parts are done.
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetFruit(5),
      checkerGetFruit(3),
      checkerGetItem("paper02"),
      checkerGetFruit(7),
      frog_pass_lock,
      checkerGetItem("cap_opener01") && checkerGetFruit(1),
      checkerGetFruit(6),
      checkerGetFruit(2),
      checkerGetFruit(4),
  });
}

}  // namespace room17
