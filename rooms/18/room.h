#pragma once

#include "play/code_widget.h"

namespace room18 {

/// The kite flyer's rooftop flat. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(18, {"sirup01", play::Slot("key12").then("handle03"), "magic_hand", "can_opener",
                      "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;
  /// The colour dials on the terrace table, 0 to 4 each. They keep their colours for the visit.
  play::Code device_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room18
