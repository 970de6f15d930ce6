#pragma once

#include "play/code.h"
#include "play/room_body.h"

namespace room04 {

/// The bakery. README.md has its story and its clue.
class Room final : public play::RoomBody {
 public:
  Room()
      : RoomBody(4, {play::Slot("butter01").returnable(), "hook01", "parts01", "can_opener",
                     "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room04
