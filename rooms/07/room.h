#pragma once

#include "play/code_widget.h"

namespace room07 {

/// The island bar. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(7, {"battery01", "key03", "mop01", "can_opener", "fruit_key"}) {}

  bool coconut_pass_lock = false;
  play::Code coconut_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room07
