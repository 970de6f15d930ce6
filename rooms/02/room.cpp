/*
 * Gives room 02 its solutions, a ten-letter word and the colours 4-2-3-1, and picks the hint from
 * the first goal still unmet, so the list's order matters.
 */
#include "rooms/02/room.h"

#include "play/sequence.h"

namespace room02 {

void Room::startGameSet() {
  device_pass_array = play::letters("STORYBOOKS");
  color4_pass_array = {4, 2, 3, 1};
}

int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("magic_hand") && checkerGetFruit(6),
      checkerGetFruit(5),
      checkerGetItem("can_opener") && checkerGetFruit(4),
      checkerGetFruit(7),
      color4_pass_lock,
      checkerGetFruit(1),
      device_pass_lock,
      checkerGetFruit(3),
      checkerGetFruit(2),
  });
}

}  // namespace room02
