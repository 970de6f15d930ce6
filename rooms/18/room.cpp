/*
 * Resets the terrace device, sets both codes and supplies the ordered progress checks behind the
 * hint number.
 */
#include "rooms/18/room.h"

namespace room18 {

void Room::startGameSet() {
  device_pass_lock = false;
  device_pass_array = {3, 4, 2, 1};
  // The header gives this array no initial value, so its four dials get their zeros here.
  device_input_array = {0, 0, 0, 0};
  keta4_pass_array = {7, 1, 8, 4};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(1),
      checkerGetItem("key12"),
      checkerGetFruit(4),
      checkerGetItem("handle03"),
      checkerGetFruit(3),
      checkerGetItem("sirup01"),
      keta4_pass_lock,
      checkerGetItem("magic_hand") && checkerGetFruit(6),
      checkerGetFruit(7),
      checkerGetFruit(5),
      checkerGetFruit(2),
  });
}

}  // namespace room18
