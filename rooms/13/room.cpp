/*
 * Resets room 13's three locks with their solutions, and ranks its hints by the first step not yet
 * done.
 */
#include "rooms/13/room.h"

namespace room13 {

void Room::startGameSet() {
  device_pass_lock = false;
  // The order of pressing, tile 5 first and tile 4 last; each number occurs once because a tile
  // takes one press.
  device_pass_array = {5, 9, 1, 7, 3, 6, 2, 8, 4};
  cabinet_pass_lock = false;
  cabinet_pass_array = {6, 9, 1, 7, 4, 8, 3, 5, 2};
  frog_pass_lock = false;
  frog_pass_array = {5, 6, 3};
  frog_input_array = {1, 1, 1};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("pliers01"),
      checkerGetFruit(7),
      checkerGetItem("can_opener"),
      checkerGetFruit(2),
      checkerGetFruit(3),
      checkerGetFruit(1),
      checkerGetFruit(4),
      checkerGetFruit(6),
      checkerGetFruit(5),
  });
}

}  // namespace room13
