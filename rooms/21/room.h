#pragma once

#include "play/code_widget.h"
#include "play/sequence.h"

namespace room21 {

/// The submarine. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  Room()
      : RoomBody(21, {"corkscrew01", play::Slot("parts06").then("key14"), "pliers02", "can_opener",
                      "fruit_key"}) {}

  bool ladder_pass_lock = false;
  play::Words ladder_pass_array;  ///< The rungs in the order of the diver's bubble trail.
  bool cutlery_pass_lock = false;
  play::Code cutlery_pass_array;  ///< Fork, knife, spoon: the sonar rings of their pictures.
  play::Code cutlery_input_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room21
