/*
 * Sets the dial and four-digit answers at the start of a game and orders the goals for hints, each
 * after the ones whose items it needs.
 */
#include "rooms/15/room.h"

namespace room15 {

void Room::startGameSet() {
  color_pass_array = {1, 4, 2, 3};
  keta4_pass_array = {9, 6, 4, 2};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(5),
      checkerGetItem("server01"),
      checkerGetItem("parts05"),
      checkerGetFruit(6),
      checkerGetItem("key09") && checkerGetFruit(7),
      checkerGetItem("jam01"),
      checkerGetFruit(4),
      checkerGetFruit(3),
      checkerGetFruit(2),
      checkerGetFruit(1),
  });
}

}  // namespace room15
