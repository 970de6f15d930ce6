#pragma once

#include "play/code.h"
#include "play/code_widget.h"
#include "play/room_body.h"

namespace room19 {

/// The sweet shop. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(19, {"card_key01", "spray01", "handle04", "can_opener", "fruit_key"}) {}

  bool frog_pass_lock = false;
  play::Code frog_pass_array;  ///< The frog's buttons, in the order the icing runs.
  bool sink_bowl_flag = false;
  bool canister_pass_lock = false;
  play::Code canister_pass_array;  ///< 1 up, 2 right, 3 down, 4 left, a dial each.
  play::Code canister_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room19
