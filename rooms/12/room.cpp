/*
 * Sets the frog's codes for a new game and chooses the hint to give, from the room's own flags and
 * its item and fruit records.
 */
#include "rooms/12/room.h"

namespace room12 {

void Room::startGameSet() {
  frog_pass_array = {{1, 3, 2}, {2, 1, 3}};
  frog_input_array = {2, 1, 3};  // as the snapshot in the closet shows it
  keta4_pass_array = {5, 8, 3, 6};
}

// The order of the list is the order of the hints: with the can opener taken but not fruit 3, the
// second entry is the first unmet.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(3),
      checkerGetFruit(1),
      skylight_open_flag,
      checkerGetItem("magic_hand"),
      checkerGetFruit(7),
      checkerGetFruit(5),
      checkerGetItem("mug01"),
      checkerGetItem("mug02"),
      checkerUsedItem("mug02"),
      checkerGetFruit(6),
      checkerGetFruit(2),
      checkerGetFruit(4),
  });
}

}  // namespace room12
