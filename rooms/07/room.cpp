/*
 * Sets the room's two codes at the start of a game and lists its goals in hint order.
 */
#include "rooms/07/room.h"

#include "play/sequence.h"

namespace room07 {

void Room::startGameSet() {
  coconut_pass_array = play::letters("RLLRL");
  keta4_pass_array = {4, 2, 7, 3};
}

// battery01 counts twice: a player who holds it unused meets the eighth goal but not the ninth.
int Room::checkerHintNumberGet() const {
  return firstUnmet({
      checkerGetItem("can_opener"),
      checkerGetFruit(6),
      checkerGetItem("mop01"),
      checkerGetFruit(2),
      checkerGetItem("key03") && checkerGetFruit(3),
      checkerGetFruit(4),
      checkerGetFruit(1),
      checkerGetItem("battery01"),
      checkerUsedItem("battery01"),
      checkerGetFruit(7),
      checkerGetFruit(5),
  });
}

}  // namespace room07
