#pragma once

#include "play/code_widget.h"

namespace room25 {

/// The dressing room behind the stage. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Color4Lock, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(25, {"spoon01", play::Slot("soda01_1").then("soda01_2"),
                      play::Slot("crown01").then("key18").then("magic_hand"), "can_opener",
                      "fruit_key"}) {}

  bool bowl_open_flag = false;  ///< The sweet dish on the shelf has had its lid lifted.

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room25
