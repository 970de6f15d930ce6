/*
 * Shuts the observatory's three locks and lays down their codes for a new game, then ranks the
 * goals that the hints follow.
 */
#include "rooms/26/room.h"

namespace room26 {

void Room::startGameSet() {
  device_pass_lock = false;
  device_pass_array = {4, 1, 5, 2, 6, 3};
  pot_pass_lock = false;
  pot_pass_array = {5, 3, 7};
  // The caps start at 1, not 0, because their dials run from 1 to 8.
  pot_input_array = {1, 1, 1};
  keta4_pass_lock = false;
  keta4_pass_array = {2, 7, 9, 4};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetFruit(6),
      checkerGetFruit(2),
      pot_pass_lock,
      checkerGetItem("parts10") && checkerGetFruit(3),
      device_pass_lock,
      checkerGetFruit(4),
      checkerGetFruit(1),
      checkerGetFruit(7),
      checkerGetFruit(5),
  });
}

}  // namespace room26
