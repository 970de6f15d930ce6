#pragma once

#include "play/code_widget.h"

namespace room20 {

/// The caravan tent. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  enum class Oven { Cold, Heating, Heated };
  /// The sugar loaf set back on the balance: used, but it may be taken again.
  static constexpr int kSugarOnBalance = 3;

  Room()
      : RoomBody(20, {play::Slot("sugar01").returnable().then("pot02"),
                      play::Slot("plate01").then("key13"), "handle05", "can_opener", "fruit_key"}) {
  }

  Oven oven_warm_flag = Oven::Cold;
  bool device_pass_lock = false;
  play::Code device_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room20
