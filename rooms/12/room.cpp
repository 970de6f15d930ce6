#include "rooms/12/room.h"

namespace room12 {

void Room::startGameSet() {
  itemsSet({"magic_hand", "screwdriver02", "mug01", "mug02", "can_opener", "fruit_key"});
  frog_pass_array = {{1, 3, 2}, {2, 1, 3}};
  frog_input_array = {2, 1, 3};  // as the snapshot in the closet shows it
  keta4_pass_array = {5, 8, 3, 6};
}

void Room::menuDataCheck() {
  // The full mug takes the empty one's slot once it has been poured and taken from the machine.
  const bool poured = itemState("mug01") == kMugFilled && checkerGetItem("mug02");
  menuSet({"magic_hand", "screwdriver02", poured ? "mug02" : "mug01", "can_opener", "fruit_key"});
}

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
