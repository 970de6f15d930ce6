#pragma once

#include "play/code_widget.h"

namespace room02 {

/// The bookworm's attic. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Color4Lock {
 public:
  Room() : RoomBody(2, {"magic_hand", "tea01", "screwdriver01", "can_opener", "fruit_key"}) {}

  bool bowl_open_flag = false;
  bool device_pass_lock = false;
  play::Code device_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room02
