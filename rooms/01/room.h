#pragma once

#include "play/code_widget.h"

namespace room01 {

/// The cottage kitchen. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  enum class Oven { Idle, Heating, Done };

  Room() : RoomBody(1, {"ice01", "mop01", "glove01", "can_opener", "fruit_key"}) {}

  Oven oven_warm_flag = Oven::Idle;
  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room01
