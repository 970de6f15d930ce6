#pragma once

#include "play/code_widget.h"
#include "play/sequence.h"

namespace room24 {

/// The windmill. README.md has its story and its clues.
class Room final : public play::RoomBody, public play::Keta4Lock {
 public:
  /// The crank fitted to the frog's grinder has turned it open.
  static constexpr int kFrogOpen = 3;

  Room()
      : RoomBody(24, {play::Slot("parts09").then("scraper01"),
                      play::Slot("handle08_1").then("handle08_2", kFrogOpen), "key17", "can_opener",
                      "fruit_key"}) {}

  bool device_pass_lock = false;
  play::Code device_pass_array;
  play::Code device_input_array;
  bool machine_pass_lock = false;
  play::Words machine_pass_array;

 private:
  void startGameSet() override;
  int checkerHintNumberGet() const override;
};

}  // namespace room24
