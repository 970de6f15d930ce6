/*
 * Fills in the submarine's answers and finds the step a hint should speak of.
 */
#include "rooms/21/room.h"

namespace room21 {

void Room::startGameSet() {
  ladder_pass_lock = false;
  ladder_pass_array = {"R1", "L1", "L2", "R3", "R2", "L3", "L4", "R4"};
  cutlery_pass_lock = false;
  cutlery_pass_array = {6, 3, 7};
  cutlery_input_array = {0, 0, 0};
  keta4_pass_array = {4, 7, 1, 3};
}

int Room::checkerHintNumberGet() const {
  // The order is the order of play: with the can opener and fruit 5 taken but not fruit 4, the
  // third entry is the first unmet.
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(5),
      checkerGetFruit(4),
      checkerGetFruit(2),
      cutlery_pass_lock,
      checkerGetItem("key14"),
      checkerGetItem("pliers02"),
      ladder_pass_lock,
      checkerGetFruit(1),
      checkerGetFruit(3),
      checkerGetFruit(6),
      checkerGetFruit(7),
  });
}

}  // namespace room21
