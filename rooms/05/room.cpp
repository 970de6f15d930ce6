/*
 * Sets room 5's two codes when a game starts and picks the next hint from the player's progress.
 */
#include "rooms/05/room.h"

namespace room05 {

void Room::startGameSet() {
  // A solution needs as many values as its input array, four colours and three arrows, all within
  // reach of the dials, which run from 1 to 8 for the arrows. Otherwise no setting could match.
  color_pass_array = {2, 4, 1, 3};
  arw_pass_array = {4, 7, 2};
}

// Solved locks count as steps beside items and fruits. The first false entry decides, so the order
// here is the order of the hints.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("stick01"),
      checkerGetFruit(6),
      color_pass_lock,
      checkerGetFruit(7),
      arw_pass_lock,
      checkerGetFruit(5),
      checkerGetItem("can_opener"),
      checkerGetFruit(3),
      checkerGetFruit(2),
      checkerGetFruit(4),
      checkerGetFruit(1),
  });
}

}  // namespace room05
