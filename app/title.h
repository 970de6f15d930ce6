#pragma once

#include "app/screen.h"

namespace app {

/// Offers the room after the highest cleared, the room list, the how-to window and three links.
class Title final : public Screen {
  void setUp() override;
  void startTitleSet();
  void startTitleAppSet();
  void playBtnClick();
  void roomsBtnClick();
  void howtoBtnClick();
};

}  // namespace app
