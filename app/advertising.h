/*
 * Gives the screens matching calls for full-screen adverts: one to load, one to ask whether an
 * advert is ready, and one to show it if it is. startAdvSet begins the consent round on which the
 * service depends. Interstitials have two routes that share one advert object, the first limited
 * by time and the second by rooms cleared. The outcome of a rewarded video goes back through
 * RewardWindow to whichever window is registered at that moment.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/adverts.h"

namespace app {

class LevelRoot;

/// A view that waits for a rewarded video.
class RewardWindow {
 public:
  virtual void videoRewardedCheck() = 0;
  /// The video has ended, with or without its reward.
  virtual void videoCloseCheck() = 0;

 protected:
  // Protected and not virtual: Advertising only borrows a window and cannot delete it through this
  // type.
  ~RewardWindow() = default;
};

/// The screens' one way to adverts: consent first, then a banner, interstitials and rewarded
/// videos.
class Advertising {
 public:
  explicit Advertising(LevelRoot& level);
  // The callbacks given to the extension capture this, so the object must stay where it is.
  Advertising(const Advertising&) = delete;
  Advertising& operator=(const Advertising&) = delete;

  void startAdvSet(int total);

  bool isConsentFormLoaded() const { return consent_form_loaded; }
  void askForConsentCheck();

  bool checkerAdmobBannerLoaded() const { return admob_banner_loaded; }

  void admobInterstitialLoading();
  /// Loaded, and long enough after the last one.
  bool checkerAdmobInterstitialReady() const;
  void admobInterstitialViewCheck();
  /// Loaded, and a room has been cleared since the last one in play.
  bool checkerAdmobPlayingInterstitialReady() const;
  void admobPlayingInterstitialViewCheck();
  void admobInterstitialClearCountCheck() { ++admob_interstitial_clear_cnt; }

  void admobVideoRewardedLoading();
  bool checkerAdmobVideoRewardedReady() const;
  bool checkerAdmobVideoRewardedError() const { return admob_video_reward_error; }
  void admobVideoRewardedViewCheck();
  // The pointer is not owned; rewardWindowClosed must be called before the window is destroyed,
  // since later callbacks go through it.
  void rewardWindowOpened(RewardWindow& window) { reward_mc = &window; }
  void rewardWindowClosed() { reward_mc = nullptr; }

 private:
  // In milliseconds: 90 seconds from the showing of one interstitial to the next timed one.
  static constexpr std::int64_t admob_interstitial_pass_time = 90'000;
  static constexpr int admob_interstitial_clear_max = 1;

  void setConsentSetting();
  void consentUpdateSuccessHandler();
  void consentUpdateFailureHandler() { consentObtainedAdmobCheck(); }
  void consentLoadFormSuccessHandler();
  void consentFormDismissedHandler();
  bool isConsentNotChoice() const { return extension_.consentRequired(); }
  bool isAdmobInitialised() const { return admob_initialised; }
  void consentObtainedAdmobCheck();
  void admobServiceSetup();
  void setAdmobAdsRefresh();
  bool mayRequest(platform::Adverts::Kind kind);

  void admobBannerViewCheck();
  double allowedBannerHeight() const;
  void admobBannerOnReceiveSet() { admob_banner_loaded = true; }
  void admobBannerOnFailedReceiveSet();
  void admobErrorTimerCheck();

  bool interstitialLoaded() const { return AdmobInterstitial && AdmobInterstitial->isLoaded(); }
  std::int64_t checkerAdmobInterstitialLimitTime() const;
  void admobInterstitialDismissed();

  void admobVideoRewardedOnReceiveSet(bool loaded);
  void admobOnRewardedVideoRewarded();
  void admobOnRewardedVideoClosed();

  LevelRoot& level_mc;
  platform::Adverts& extension_;
  std::unique_ptr<platform::Banner> AdmobBanner;
  std::unique_ptr<platform::FullScreenAdvert> AdmobInterstitial;
  std::unique_ptr<platform::FullScreenAdvert> AdmobRewardedVideo;
  RewardWindow* reward_mc = nullptr;

  bool consent_form_loaded = false;
  bool admob_initialised = false;
  bool admob_banner_loaded = false;
  int admob_error_cnt = 0;
  // Milliseconds since the epoch when the last interstitial was shown; zero means that no wait
  // applies.
  std::int64_t admob_interstitial_date = 0;
  int admob_interstitial_clear_cnt = 0;
  bool admob_video_reward_loading = false;
  bool admob_video_reward_error = false;
};

}  // namespace app
