#pragma once

#include "play/code_widget.h"

namespace room03 {

/// The beach hut. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(3, {"paper01", "key01", "scissors01", "can_opener", "fruit_key"}) {}

  bool mark_pass_lock = false;
  play::Code mark_pass_array;
  play::Code mark_input_array{0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room03
