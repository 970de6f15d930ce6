/*
 * Shows the room's fruit count as filled slots, and at the full count plays "making", whose frame
 * callbacks sound twice and at last let the key be taken.
 */
#include "play/fruit_counter.h"

#include <algorithm>

namespace play {

void FruitCounter::setUp() {
  onFrame(35, [this] { fruitKeyMakingSound01Set(); });
  onFrame(88, [this] { fruitKeyMakingSound02Set(); });
  onFrame(101, [this] { fruitKeyMakingFinish(); });
  fruitViewSet();
}

int FruitCounter::checkerFruitGetNumber() const {
  return static_cast<int>(std::ranges::count(room().fruit_array, 1));
}

void FruitCounter::fruitViewSet() {
  const int count = checkerFruitGetNumber();
  for (int k = 1; k <= RoomBody::FRUIT_MAX; ++k) {
    View& slot = child(display::numbered("i", k, "_mc"));
    // Slots fill from the first on, whichever fruits were picked: in room 3 with two fruits, slots
    // 1 and 2 show frame 4, the others frame 1.
    slot.show(k <= count ? room().room_number + 1 : 1);
    slot.child("image_mc").show(room().room_number);
  }
}

void FruitCounter::fruitGetCheck() {
  fruitViewSet();
  if (!complete()) return;
  playFrom("making");
  room().child("hint_mc").setVisible(false);
}

void FruitCounter::fruitKeyMakingFinish() {
  onTap("fruit_key_btn", this, &FruitCounter::fruitKeyBtnClick);
  setButton(true);
}

void FruitCounter::fruitKeyBtnClick() {
  room().itemGetSet("fruit_key");
  show("empty");
  setVisible(false);
}

void FruitGet::setUp() {
  onFrame(26, [this] { room().fruitEffectRemoveSet(*this); });
  play();
}

}  // namespace play
