/*
 * Sets the bird's and the device's codes at the start of a game and lists the goals in hint order.
 */
#include "rooms/08/room.h"

#include "play/sequence.h"

namespace room08 {

void Room::startGameSet() {
  bird_pass_array = play::letters("LRRLRLLLR");
  device_pass_array = {3, 1, 4, 2};
}

// Solving a lock is a goal of its own here, ahead of taking what it guards.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      device_pass_lock,
      checkerGetItem("key04") && checkerGetFruit(3) && checkerGetFruit(4),
      checkerGetFruit(5),
      bird_pass_lock,
      checkerGetFruit(2),
      checkerGetItem("can_opener"),
      checkerGetFruit(7),
      checkerGetFruit(6),
      checkerGetFruit(1),
  });
}

}  // namespace room08
