/*
 * Sets the shed's starting state and answers, and finds the step a hint should speak of.
 */
#include "rooms/22/room.h"

namespace room22 {

void Room::startGameSet() {
  dial_pass_lock = false;
  dial_pass_array = {2, 5, 0, 6};
  // None of the dials starts on its answer: 7, 1, 5, 3 against 2, 5, 0, 6.
  dial_input_array = {7, 1, 5, 3};
  hole_raise_flag = false;
  device_pass_lock = false;
  device_pass_array = {"L", "R", "L", "L", "R", "R"};
  keta4_pass_lock = false;
  keta4_pass_array = {5, 2, 7, 3};
  keta4_input_array = {0, 0, 0, 0};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener") && checkerGetFruit(6),
      checkerGetFruit(5),
      keta4_pass_lock,
      checkerGetItem("stick02"),
      checkerGetFruit(3),
      dial_pass_lock,
      checkerGetItem("parts07") && checkerGetFruit(2),
      checkerGetFruit(7),
      checkerGetItem("key15") && checkerGetFruit(1),
      checkerGetFruit(4),
  });
}

}  // namespace room22
