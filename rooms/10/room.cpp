/*
 * Sets the codes for the press, the drawer and the frog, and lists for firstUnmet the steps that
 * decide the hint.
 */
#include "rooms/10/room.h"

namespace room10 {

void Room::startGameSet() {
  juicer_pass_array = {1, 1, 1, 2, 3, 3, 3, 3, 4, 4};
  // The vane starts at 1, so two turns, to 2 and then 3, unlock the drawer.
  drawer_pos_number = 3;
  keta4_pass_array = {9, 2, 4, 6};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("key05"),
      checkerGetFruit(5),
      checkerGetItem("can_opener"),
      checkerGetFruit(3),
      checkerGetFruit(6),
      checkerGetFruit(2),
      checkerGetFruit(4),
      checkerGetItem("juicer"),
      checkerGetFruit(7),
      checkerGetFruit(1),
  });
}

}  // namespace room10
