#pragma once

#include "play/code_widget.h"

namespace room23 {

/// The herbalist's hollow. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(23, {"watering_can01", "parts08", "key16", "can_opener", "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;  ///< How high each toadstool's shadow climbs the slate.
  play::Code device_input_array;
  bool frog_open_flag = false;  ///< The herbalist has opened its satchel.

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room23
