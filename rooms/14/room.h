#pragma once

#include "play/code_widget.h"
#include "play/sequence.h"

namespace room14 {

/// The tree house. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  // The jar's key gives way in the bar to the one that was inside it.
  Room()
      : RoomBody(14, {"pot01", play::Slot("key07").then("key08"), "handle02", "can_opener",
                      "fruit_key"}) {}

  bool frog_pass_lock = false;
  /// Each press is its lever and its bird: "up2" lifts the second bird.
  play::Words frog_pass_array;
  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0, 0, 0};

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room14
