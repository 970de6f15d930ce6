#pragma once

#include "play/code.h"
#include "play/room_body.h"

namespace room13 {

/// The riad courtyard. README.md has its story and its clues.
class Room final : public play::RoomBody {
 public:
  Room() : RoomBody(13, {"pliers01", "parts04", "key06", "can_opener", "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;
  bool cabinet_pass_lock = false;
  play::Code cabinet_pass_array;
  bool frog_pass_lock = false;
  play::Code frog_pass_array;
  play::Code frog_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room13
