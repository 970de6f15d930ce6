#include "app/notices.h"

namespace app {

using display::Event;

void InterstitialNotice::startInterstitialSet() {
  if (!due()) return viewInterstitialCloseSet();
  onFrame(show_frame_, [this] { viewInterstitialCheck(); });
  playFrom("play");
}

void InterstitialNotice::viewInterstitialCheck() {
  viewInterstitialCloseSet();
  showAdvert();
}

void InterstitialNotice::viewInterstitialCloseSet() {
  setVisible(false);
  show("none");
}

void FooterLine::startCopyrightSet() {
  on(Event::Tick, this, &FooterLine::copyrightDisplayCheck);
  // Checks at once too, so a banner that is already loaded hides the line without waiting for a
  // tick.
  copyrightDisplayCheck();
}

void FooterLine::copyrightDisplayCheck() {
  if (!advertising().checkerAdmobBannerLoaded()) return;
  child("copyright_mc").setVisible(false);
  off(Event::Tick, this, &FooterLine::copyrightDisplayCheck);
}

}  // namespace app
