#pragma once

#include <string>
#include <vector>

#include "play/code_widget.h"

namespace room14 {

/// The tree house. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room() : RoomBody(14) {}

  bool frog_pass_lock = false;
  /// Each press is its lever and its bird: "up2" lifts the second bird.
  std::vector<std::string> frog_pass_array;
  bool color_pass_lock = false;
  play::Code color_pass_array;
  play::Code color_input_array{0, 0, 0, 0, 0};

 private:
  void startGameSet() override;
  void menuDataCheck() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room14
