#pragma once

#include "play/room_part.h"

namespace play {

/// Names the room as a visit begins. Its button starts the music.
class StartCard final : public RoomPart {
  void setUp() override { startPlaySet(); }

  void startPlaySet() {
    show(room().room_number);
    onTap("start_btn", this, &StartCard::startBtnClick);
  }

  void startBtnClick() {
    setVisible(false);
    show("empty");
    room().bgmPlaySet();
  }
};

/// A round tap region that draws nothing.
class CircularHitArea final : public View {
  void setUp() override { setAlpha(0); }
};

}  // namespace play
