/*
 * Sets the room's codes and the still's dial entry for a new game, and picks the hint from an
 * ordered list of goals.
 */
#include "rooms/23/room.h"

namespace room23 {

void Room::startGameSet() {
  device_pass_lock = false;
  device_pass_array = {5, 2, 6, 3};
  // Ones, as kStill's dials run from 1 to 6.
  device_input_array = {1, 1, 1, 1};
  frog_open_flag = false;
  keta4_pass_array = {7, 2, 5, 4};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      checkerGetFruit(6),
      checkerGetItem("watering_can01"),
      checkerGetItem("parts08"),
      checkerGetFruit(1) && checkerGetFruit(2),
      checkerGetFruit(3) && checkerGetFruit(4),
      checkerGetFruit(5),
  });
}

}  // namespace room23
