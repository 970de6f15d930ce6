#pragma once

#include "play/code_widget.h"

namespace room15 {

/// The ship's galley. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  // The cog from under the cake takes the cake server's slot once the server is done with.
  Room()
      : RoomBody(15, {play::Slot("server01").then("parts05"), "key09", "jam01", "can_opener",
                      "fruit_key"}) {}

  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room15
