/*
 * Sets the room's codes and entries for a new game and orders the goals that the hints follow.
 */
#include "rooms/24/room.h"

namespace room24 {

void Room::startGameSet() {
  device_pass_lock = false;
  device_pass_array = {4, 2, 5, 1, 3};
  device_input_array = {1, 1, 1, 1, 1};
  machine_pass_lock = false;
  // Three turns each way: by viewSailCheck's count that is 1+1+3+1+3+3 = 12 quarters, so the full
  // answer brings the sail back upright.
  machine_pass_array = {"R", "R", "L", "R", "L", "L"};
  keta4_pass_lock = false;
  keta4_pass_array = {2, 0, 6, 3};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(3),
      checkerGetItem("parts09"),
      checkerGetFruit(4),
      checkerUsedItem("scraper01"),
      checkerGetFruit(7),
      checkerGetFruit(2),
      checkerGetItem("handle08_2"),
      machine_pass_lock,
      checkerGetFruit(6),
      checkerGetFruit(5),
      checkerGetFruit(1),
  });
}

}  // namespace room24
