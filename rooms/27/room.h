#pragma once

#include <vector>

#include "play/code_widget.h"

namespace room27 {

/// The frog's writing room at the top of the tower. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock, public play::Mark4Lock {
 public:
  Room()
      : RoomBody(27, {"mop01", play::Slot("doll01").then("key19"), "handle09",
                      play::Slot("basket01").then("can_opener"), "fruit_key"}) {}

  bool doll_pass_lock = false;
  play::Code doll_pass_array;  ///< The diary's weather, Monday to Sunday.
  play::Code doll_input_array;
  int word_pass_lock = 0;  ///< The words passed: the quince's, then the basket's.
  std::vector<play::Code> word_pass_array;
  play::Code word_input_array;
  bool skylight_clean_flag = false;
  bool turn_pass_lock = false;
  play::Code turn_pass_array;  ///< The forks of the tin's walk, as "L" and "R".

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room27
