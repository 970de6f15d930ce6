#pragma once

#include "play/code_widget.h"
#include "play/sequence.h"

namespace room22 {

/// The potter's shed. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(22,
                 {play::Slot("wrench01").then("stick02"), play::Slot("handle06").then("parts07"),
                  play::Slot("handle07").then("key15"), "can_opener", "fruit_key"}) {}

  bool dial_pass_lock = false;
  play::Code dial_pass_array;  ///< The way each pot's brush stroke runs, 0 up and on clockwise.
  play::Code dial_input_array;
  bool hole_raise_flag = false;  ///< The clay pit's lid is lifted.
  bool device_pass_lock = false;
  play::Words device_pass_array;  ///< The coil pot's coils, from the bottom up.

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room22
