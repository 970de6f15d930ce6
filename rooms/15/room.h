#pragma once

#include "play/code_widget.h"

namespace room15 {

/// The ship's galley. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(15) {}

  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0, 0};

 private:
  void startGameSet() override;
  void menuDataCheck() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room15
