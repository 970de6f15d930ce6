/*
 * Sets the register's code when a game starts and works out the next hint from what the player has
 * collected.
 */
#include "rooms/04/room.h"

namespace room04 {

void Room::startGameSet() { device_pass_array = {7, 2, 9}; }

// The entries are in solving order and the first false one decides. With both tools and fruit 6
// taken but not fruit 7, that is the second entry, so reordering them changes the hints.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetItem("hook01") && checkerGetFruit(6),
      checkerGetFruit(7),
      checkerGetFruit(5),
      checkerGetItem("parts01"),
      checkerGetItem("butter01") && checkerGetFruit(1),
      checkerGetFruit(2),
      checkerGetFruit(3) && checkerGetFruit(4),
  });
}

}  // namespace room04
