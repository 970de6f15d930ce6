#pragma once

#include "play/code_widget.h"

namespace room16 {

/// The sleeper compartment. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(16, {"milk01", play::Slot("key10").then("mop02"), "tree01", "can_opener",
                      "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;
  play::Code device_input_array{4, 4, 4, 4};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room16
