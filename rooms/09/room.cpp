/*
 * Sets the frog's and the four-digit lock's codes when a game starts, and gives firstUnmet the
 * ordered conditions from which the hint number comes.
 */
#include "rooms/09/room.h"

namespace room09 {

void Room::startGameSet() {
  frog_pass_array = {6, 4, 1, 2, 5};
  keta4_pass_array = {6, 0, 4, 9};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("rolling_pin") && checkerGetFruit(4),
      checkerGetFruit(5),
      checkerGetItem("drink01"),
      checkerGetFruit(2),
      checkerGetFruit(1),
      frog_pass_lock,
      checkerGetFruit(6),
      checkerGetItem("screwdriver01"),
      checkerGetFruit(3),
      checkerGetFruit(7),
  });
}

}  // namespace room09
