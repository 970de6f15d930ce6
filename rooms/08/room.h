#pragma once

#include "play/code.h"
#include "play/room_body.h"

namespace room08 {

/// The toymaker's cabin. README.md has its story and its clues.
class Room final : public play::RoomBody {
 public:
  Room() : RoomBody(8, {"pliers01", "key04", "knob01", "can_opener", "fruit_key"}) {}

  bool bird_pass_lock = false;
  play::Code bird_pass_array;
  bool device_pass_lock = false;
  play::Code device_pass_array;
  play::Code device_input_array{0, 0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room08
