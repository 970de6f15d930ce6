/*
 * Deals the answers and blank inputs of a new game, and picks the hint by handing the room's steps
 * to firstUnmet in order, so moving a step in that list changes which hint comes up.
 */
#include "rooms/27/room.h"

namespace room27 {

void Room::startGameSet() {
  doll_pass_lock = false;
  doll_pass_array = {2, 1, 4, 1, 3, 2, 4};
  // The dials begin at 1, the lowest value on kWeekBoard.
  doll_input_array = {1, 1, 1, 1, 1, 1, 1};
  word_pass_lock = 0;
  // The wheels run blank, Q, U, I, N, C, E: QUEEN, then NIECE.
  word_pass_array = {{1, 2, 6, 6, 4}, {4, 3, 6, 5, 6}};
  // 0 is the wheels' blank.
  word_input_array = {0, 0, 0, 0, 0};
  mark4_pass_array = {3, 2, 4, 1};
  skylight_clean_flag = false;
  turn_pass_lock = false;
  turn_pass_array = play::letters("LLRLR");
  keta4_pass_array = {5, 2, 8, 3};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("mop01"),
      checkerGetFruit(3),
      checkerUsedItem("mop01"),
      checkerGetFruit(5),
      mark4_pass_lock,
      doll_pass_lock,
      checkerGetItem("handle09") && checkerGetFruit(4),
      checkerGetFruit(7),
      checkerGetFruit(6),
      checkerGetFruit(1),
      checkerGetItem("basket01"),
      checkerGetItem("can_opener"),
      checkerGetFruit(2),
  });
}

}  // namespace room27
