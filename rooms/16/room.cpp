/*
 * Sets the room's two codes at game start and derives the hint number from an ordered list of
 * progress checks, so reordering the list changes the hints.
 */
#include "rooms/16/room.h"

namespace room16 {

void Room::startGameSet() {
  device_pass_array = {2, 4, 3, 1};
  keta4_pass_array = {1, 9, 3, 5};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("milk01"),
      checkerGetItem("key10"),
      checkerGetItem("mop02"),
      checkerGetFruit(7),
      checkerGetItem("can_opener"),
      checkerGetFruit(5),
      checkerGetFruit(6),
      checkerGetFruit(4),
      checkerGetFruit(2),
      checkerGetFruit(1),
      checkerGetFruit(3),
  });
}

}  // namespace room16
