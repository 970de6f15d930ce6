#pragma once

#include "play/code.h"
#include "play/room_body.h"

namespace room11 {

/// The lighthouse keeper's room. README.md has its story and its clues.
class Room final : public play::RoomBody {
 public:
  Room() : RoomBody(11, {"hammer01", "handle01", "parts03", "can_opener", "fruit_key"}) {}

  /// The water in the three tide gauges, 0 to 4 marks each. The board keeps no solution: the
  /// scene reads its two answers off these values whenever it redraws.
  play::Code board_input_array;
  bool device_pass_lock = false;
  play::Code device_input_array;  ///< The numbers pressed on the signal pad, in order.
  int device_ans_number = 0;      ///< What the two numbers must add up to.

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room11
