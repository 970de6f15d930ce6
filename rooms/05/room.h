#pragma once

#include "play/code.h"
#include "play/room_body.h"

namespace room05 {

/// The tea pavilion. README.md has its story and its clues.
class Room final : public play::RoomBody {
 public:
  Room() : RoomBody(5, {"stick01", "scissors02", "key02", "can_opener", "fruit_key"}) {}

  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0, 0};
  bool arw_pass_lock = false;
  play::Code arw_pass_array;
  play::Code arw_input_array{1, 1, 1};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room05
