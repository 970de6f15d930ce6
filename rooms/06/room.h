#pragma once

#include "play/code_widget.h"

namespace room06 {

/// The inventor's workshop. README.md has its story and its clue.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(6, {"magnify", "ball01", "parts02", "can_opener", "fruit_key"}) {}

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room06
