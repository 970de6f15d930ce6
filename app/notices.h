#pragma once

#include "app/screen.h"

namespace app {

/// Announces an interstitial and then asks for it. It decides once, when it appears.
class InterstitialNotice : public Screen {
 protected:
  explicit InterstitialNotice(int show_frame) : show_frame_(show_frame) {}

 private:
  virtual bool due() const = 0;
  virtual void showAdvert() = 0;

  void setUp() override { startInterstitialSet(); }
  void startInterstitialSet();
  void viewInterstitialCheck();
  void viewInterstitialCloseSet();

  int show_frame_;
};

class TitleNotice final : public InterstitialNotice {
 public:
  TitleNotice() : InterstitialNotice(seconds(2) + 1) {}

 private:
  bool due() const override {
    return content().label() == "title" && advertising().checkerAdmobInterstitialReady();
  }
  void showAdvert() override { advertising().admobInterstitialViewCheck(); }
};

class PlayNotice final : public InterstitialNotice {
 public:
  PlayNotice() : InterstitialNotice(seconds(3) + 1) {}

 private:
  bool due() const override { return advertising().checkerAdmobPlayingInterstitialReady(); }
  void showAdvert() override { advertising().admobPlayingInterstitialViewCheck(); }
};

/// The line at the foot of the stage, which gives way to the first banner.
class FooterLine final : public Screen {
  void setUp() override { startCopyrightSet(); }
  void startCopyrightSet();
  void copyrightDisplayCheck();
};

}  // namespace app
