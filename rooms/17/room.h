#pragma once

#include "play/code_widget.h"

namespace room17 {

/// The painter's studio. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(17, {"paper02", "key11", "cap_opener01", "can_opener", "fruit_key"}) {}

  bool frog_pass_lock = false;
  play::Code frog_pass_array;
  play::Code frog_input_array{0, 0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room17
