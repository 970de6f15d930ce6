#pragma once

#include <vector>

#include "play/code_widget.h"

namespace room12 {

/// The roadside diner. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  /// The states of the empty mug beyond used: on the frog, and filled in the machine.
  static constexpr int kMugOnFrog = 3, kMugFilled = 4;

  Room()
      : RoomBody(12, {"magic_hand", "screwdriver02",
                      play::Slot("mug01").returnable().then("mug02", kMugFilled), "can_opener",
                      "fruit_key"}) {}

  bool skylight_open_flag = false;
  /// The frog's stage: 0 shut, 1 after the first code, 2 open.
  int frog_device_lock = 0;
  std::vector<play::Code> frog_pass_array;  ///< One solution for each stage.
  play::Code frog_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room12
