#pragma once

#include "play/code_widget.h"

namespace room10 {

/// The greenhouse. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(10, {"key05", "tip01", "juicer", "can_opener", "fruit_key"}) {}

  bool juicer_pass_lock = false;
  bool juicer_switch_flag = false;  ///< The press has been run.
  play::Code juicer_pass_array;     ///< How often each bloom is pressed, in ascending order.
  int device_pos_number = 1;        ///< Where the vane points, 1 to 4.
  int drawer_pos_number = 0;        ///< Where it must point for the drawer to open.

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room10
