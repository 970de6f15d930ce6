/*
 * Sets the room's answers at the start of a game and lists its goals for hints. The conditions
 * handed to firstUnmet follow the order of play, so a goal must stay after those it depends on.
 */
#include "rooms/14/room.h"

namespace room14 {

void Room::startGameSet() {
  frog_pass_array = {"up2", "down1", "down3", "up1", "up3", "down2"};
  // Five entries, one for each dial value in color_input_array, and none above the pennants'
  // highest of 4.
  color_pass_array = {3, 1, 4, 4, 2};
  keta4_pass_array = {2, 7, 1, 5};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      checkerGetItem("pot01"),
      checkerGetFruit(1),
      checkerGetFruit(6),
      frog_pass_lock,
      checkerGetFruit(3),
      checkerGetItem("key08"),
      checkerGetItem("handle02") && checkerGetFruit(5),
      checkerGetFruit(2),
      checkerGetFruit(4),
  });
}

}  // namespace room14
