#pragma once

#include "play/code_widget.h"
#include "play/room_body.h"

namespace room26 {

/// The observatory. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(26, {"pot03", play::Slot("fork01").then("parts10"), "scissors03", "can_opener",
                      "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code
      device_pass_array;  ///< The projector's stars, in the order the chart's line joins them.
  bool pot_pass_lock = false;
  play::Code pot_pass_array;  ///< Each cap's moon: the night after the last one in the log.
  play::Code pot_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room26
