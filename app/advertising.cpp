/*
 * Takes adverts from consent to the screen. Both outcomes of a consent update end in
 * consentObtainedAdmobCheck, which starts the service if consent is no longer required; the
 * service's callback then creates the banner, loads both full-screen adverts and starts the
 * header's page. A dismissed consent form leads back to a new update, so the same check runs
 * again. Each full-screen advert object is created once and loaded again after it closes, and the
 * header is told before it opens and after it closes.
 */
#include "app/advertising.h"

#include "app/level_root.h"

namespace app {

using display::Event;
using Kind = platform::Adverts::Kind;

Advertising::Advertising(LevelRoot& level) : level_mc(level), extension_(level.device().adverts) {
  try {
    if (extension_.supported()) extension_.setUp();
  } catch (const std::runtime_error&) {
    // The game is whole without adverts, and each request below fails by itself.
  }
}

// Consent and the start of the service.

void Advertising::startAdvSet(int total) {
  level_mc.header().total_rooms = total;
  setConsentSetting();
}

void Advertising::setConsentSetting() {
  extension_.requestConsentUpdate([this](bool succeeded) {
    succeeded ? consentUpdateSuccessHandler() : consentUpdateFailureHandler();
  });
}

void Advertising::consentUpdateSuccessHandler() {
  if (extension_.consentFormAvailable()) {
    extension_.loadConsentForm([this](bool loaded) {
      if (loaded) consentLoadFormSuccessHandler();
    });
  }
  // Runs without waiting for the form: it starts the service if no consent is required, and
  // otherwise does nothing until a dismissed form brings a new update.
  consentObtainedAdmobCheck();
}

void Advertising::consentLoadFormSuccessHandler() {
  consent_form_loaded = true;
  if (isConsentNotChoice()) askForConsentCheck();
}

void Advertising::askForConsentCheck() {
  if (consent_form_loaded) extension_.showConsentForm([this] { consentFormDismissedHandler(); });
}

void Advertising::consentFormDismissedHandler() {
  consent_form_loaded = false;
  setConsentSetting();
}

void Advertising::consentObtainedAdmobCheck() {
  if (!isConsentNotChoice() && !isAdmobInitialised()) admobServiceSetup();
}

void Advertising::admobServiceSetup() {
  // Set before the call, so a consent callback that arrives while the start is pending cannot
  // initialise twice.
  admob_initialised = true;
  extension_.initialise([this] { setAdmobAdsRefresh(); });
}

void Advertising::setAdmobAdsRefresh() {
  admobBannerViewCheck();
  admobInterstitialLoading();
  admobVideoRewardedLoading();
  level_mc.header().webViewStartCheck();
}

/// A request that comes before the service has started loads nothing, but gets the start going.
bool Advertising::mayRequest(Kind kind) {
  if (isAdmobInitialised()) return extension_.supported() && extension_.supports(kind);
  isConsentNotChoice() ? setConsentSetting() : admobServiceSetup();
  return false;
}

// The banner.

void Advertising::admobBannerViewCheck() {
  if (!extension_.supported()) return;
  extension_.createBanner([this](std::unique_ptr<platform::Banner> banner) {
    AdmobBanner = std::move(banner);
    // Compared in screen pixels. A banner too tall for its strip is dropped before it loads, so
    // admob_banner_loaded stays false and no retry is set.
    if (AdmobBanner->adaptiveHeight() > allowedBannerHeight()) return AdmobBanner.reset();
    AdmobBanner->load(level_mc.settings().admob_banner_code, [this](bool loaded) {
      loaded ? admobBannerOnReceiveSet() : admobBannerOnFailedReceiveSet();
    });
    AdmobBanner->show();
  });
}

// Converts stage units to screen pixels. With a screen 1080 wide and an area 720 wide, a unit is
// 1.5 pixels, so the footer allows 120 * 1.5 = 180. On a long display the banner gets what lies
// below the footer's top: at a height of 2340, that is 2340 - 1272 * 1.5 = 432.
double Advertising::allowedBannerHeight() const {
  constexpr double kFooterHeight = 120;
  constexpr double kFooterTopOnLongDisplay = 210 + 1062;
  const display::Size screen = level_mc.stage().screen();
  const double pixels_a_unit = screen.width / level_mc.stage().screenArea().width;
  if (!level_mc.checkerVerticalLongDisplay()) return kFooterHeight * pixels_a_unit;
  return screen.height - kFooterTopOnLongDisplay * pixels_a_unit;
}

void Advertising::admobBannerOnFailedReceiveSet() {
  admob_error_cnt = 0;
  level_mc.on(Event::Tick, this, &Advertising::admobErrorTimerCheck);
}

void Advertising::admobErrorTimerCheck() {
  // Passes on the tick after ten seconds' worth of frames. The listener goes before the retry, so
  // a further failure starts a fresh wait.
  if (!countPast(admob_error_cnt, seconds(10))) return;
  level_mc.off(Event::Tick, this, &Advertising::admobErrorTimerCheck);
  admobBannerViewCheck();
}

// Interstitials.

void Advertising::admobInterstitialLoading() {
  if (!mayRequest(Kind::Interstitial)) return;
  if (!AdmobInterstitial) {
    AdmobInterstitial =
        extension_.create(Kind::Interstitial, level_mc.settings().admob_interstitial_code,
                          {.loaded = [](bool) {},
                           .rewarded = [] {},
                           .closed = [this] { admobInterstitialDismissed(); }});
  }
  if (!checkerAdmobInterstitialReady()) AdmobInterstitial->load();
}

bool Advertising::checkerAdmobInterstitialReady() const {
  return interstitialLoaded() && checkerAdmobInterstitialLimitTime() == 0;
}

/// The whole seconds that must still pass before the next interstitial.
std::int64_t Advertising::checkerAdmobInterstitialLimitTime() const {
  if (admob_interstitial_date == 0) return 0;
  const std::int64_t now = level_mc.device().clock.millisecondsSinceEpoch();
  const std::int64_t remaining = admob_interstitial_pass_time - (now - admob_interstitial_date);
  // Rounds up, so zero means the full wait is over: with 1 ms left the result is 1, with 29,500 ms
  // it is 30.
  return remaining <= 0 ? 0 : (remaining + 999) / 1000;
}

void Advertising::admobInterstitialViewCheck() {
  if (!checkerAdmobInterstitialReady()) return;
  level_mc.header().admobFullScreenAdOpened();
  admob_interstitial_date = level_mc.device().clock.millisecondsSinceEpoch();
  AdmobInterstitial->show();
}

bool Advertising::checkerAdmobPlayingInterstitialReady() const {
  return interstitialLoaded() && admob_interstitial_clear_cnt >= admob_interstitial_clear_max;
}

void Advertising::admobPlayingInterstitialViewCheck() {
  // Zero lifts the time limit, so the check below depends only on a loaded advert; showing it then
  // stamps a new time that holds back the next timed one.
  admob_interstitial_date = 0;
  admob_interstitial_clear_cnt = 0;
  admobInterstitialViewCheck();
}

void Advertising::admobInterstitialDismissed() {
  level_mc.header().admobFullScreenAdClosed();
  admobInterstitialLoading();
}

// Rewarded videos.

void Advertising::admobVideoRewardedLoading() {
  if (!mayRequest(Kind::RewardedVideo)) return;
  if (!AdmobRewardedVideo) {
    AdmobRewardedVideo = extension_.create(
        Kind::RewardedVideo, level_mc.settings().admob_video_reward_code,
        {.loaded = [this](bool loaded) { admobVideoRewardedOnReceiveSet(loaded); },
         .rewarded = [this] { admobOnRewardedVideoRewarded(); },
         .closed = [this] { admobOnRewardedVideoClosed(); }});
  }
  // One load at a time: a request during a load, or with a video in hand, leaves the flags as they
  // are.
  if (admob_video_reward_loading || checkerAdmobVideoRewardedReady()) return;
  admob_video_reward_loading = true;
  admob_video_reward_error = false;
  AdmobRewardedVideo->load();
}

void Advertising::admobVideoRewardedOnReceiveSet(bool loaded) {
  admob_video_reward_loading = false;
  admob_video_reward_error = !loaded;
}

bool Advertising::checkerAdmobVideoRewardedReady() const {
  return AdmobRewardedVideo && AdmobRewardedVideo->isLoaded();
}

void Advertising::admobVideoRewardedViewCheck() {
  if (!checkerAdmobVideoRewardedReady()) return;
  level_mc.header().admobFullScreenAdOpened();
  AdmobRewardedVideo->show();
}

void Advertising::admobOnRewardedVideoRewarded() {
  if (reward_mc) reward_mc->videoRewardedCheck();
}

void Advertising::admobOnRewardedVideoClosed() {
  level_mc.header().admobFullScreenAdClosed();
  // The next video is requested before the window is told, so videoCloseCheck sees the state after
  // that request.
  admobVideoRewardedLoading();
  if (reward_mc) reward_mc->videoCloseCheck();
}

}  // namespace app
