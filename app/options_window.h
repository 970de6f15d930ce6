/*
 * Declares the options panel, which starts closed and moves between its two frames through the two
 * start methods, while the music and sound switches share one helper that matches a button's mark
 * to its saved flag.
 */
#pragma once

#include "app/screen.h"

namespace app {

/// A button that opens the panel of switches and links.
class OptionsWindow final : public Screen {
  void setUp() override { startOptionCloseSet(); }
  void startOptionCloseSet();
  void startOptionOpenSet();

  void optionOpenBtnClick();
  void optionCloseBtnClick();
  void optionMusicBtnClick();
  void optionMusicBtnMarkCheck();
  void optionSoundBtnClick();
  void optionSoundBtnMarkCheck();
  void optionTitleBtnClick();
  void adsConsentBtnClick() { advertising().askForConsentCheck(); }
  void exitBtnClick() { level().device().application.exit(); }

  void showMark(std::string_view button, const char* key);
};

}  // namespace app
