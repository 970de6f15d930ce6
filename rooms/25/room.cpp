/*
 * Resets the dressing room for a new game, with both locks shut, the dish covered and the entries
 * at zero, and ranks its goals for the hints.
 */
#include "rooms/25/room.h"

namespace room25 {

void Room::startGameSet() {
  color4_pass_lock = false;
  color4_pass_array = {2, 3, 1, 4};
  color4_input_array = {0, 0, 0, 0};
  bowl_open_flag = false;
  keta4_pass_lock = false;
  keta4_pass_array = {8, 3, 6, 1};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  // Fruit 2 is listed after the can opener because the can gives it up only once the opener is
  // used.
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetFruit(5),
      checkerGetFruit(2),
      checkerGetFruit(4),
      checkerGetItem("soda01_2"),
      color4_pass_lock,
      checkerGetItem("crown01"),
      checkerGetItem("key18") && checkerGetFruit(3),
      checkerGetFruit(1),
      checkerGetItem("magic_hand"),
      checkerGetFruit(7),
      checkerGetFruit(6),
  });
}

}  // namespace room25
