#pragma once

#include "play/room_part.h"

namespace play {

/// Counts the fruits, and whirls all seven into the fruit key.
class FruitCounter final : public RoomPart {
 public:
  /// A fruit has been picked.
  void fruitGetCheck();
  bool complete() const { return checkerFruitGetNumber() >= RoomBody::FRUIT_MAX; }

 private:
  void setUp() override;
  void fruitViewSet();
  int checkerFruitGetNumber() const;
  void fruitKeyMakingSound01Set() { soundPlaySet("se_fruit_comp01"); }
  void fruitKeyMakingSound02Set() { soundPlaySet("se_fruit_comp02"); }
  void fruitKeyMakingFinish();
  void fruitKeyBtnClick();
};

/// The sparkle where a fruit was picked, or any other effect that ends by itself.
class FruitGet final : public RoomPart {
  void setUp() override;
};

}  // namespace play
