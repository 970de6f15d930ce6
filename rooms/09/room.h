#pragma once

#include "play/code_widget.h"

namespace room09 {

/// The vineyard cellar. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(9, {"drink01", "screwdriver01", "rolling_pin", "can_opener", "fruit_key"}) {}

  bool frog_pass_lock = false;
  play::Code frog_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room09
