/*
 * Runs the hint button from a tap to the hint, by way of a rewarded video when the hint isn't
 * unlocked yet. hintOpenBtnClick() fixes view_hint_number, which the later steps save and show,
 * and picks the page: error, video offer or hint. Accepting the offer plays the video at once, or
 * polls on ticks until it has loaded or failed. The advertising side then answers through
 * videoRewardedCheck(), which sets rewarded_flag, and videoCloseCheck(), which reads it, so the
 * reward has to come before the close.
 */
#include "play/hint_window.h"

#include "play/fruit_counter.h"

namespace play {

using app::countPast;
using app::seconds;

void HintWindow::setUp() {
  startSystemHintSet();
  // closeBtnClick() reports the same; this covers a window taken off the screen without it.
  on(Event::Removed, &advertising(), &app::Advertising::rewardWindowClosed);
  if (room().hint_view_number == room().checkerHintNumberGet()) return;
  if (advertising().checkerAdmobVideoRewardedReady()) return;

  // With a hint still to unlock and no video ready, the button stays hidden until one has loaded.
  setVisible(false);
  on(Event::Tick, this, &HintWindow::hintBtnViewTimerCheck);
  advertising().admobVideoRewardedLoading();
}

void HintWindow::startSystemHintSet() {
  show("close");
  onTap("hint_open_btn", this, &HintWindow::hintOpenBtnClick);
}

void HintWindow::hintBtnViewTimerCheck() {
  if (!countPast(hint_view_cnt, seconds(10))) return;
  if (advertising().checkerAdmobVideoRewardedReady()) {
    setVisible(!room().child<FruitCounter>("fruit_mc").complete());
    off(Event::Tick, this, &HintWindow::hintBtnViewTimerCheck);
  } else if (advertising().checkerAdmobVideoRewardedError()) {
    // The tick handler stays on after an error, so loading is tried again until a video is ready.
    advertising().admobVideoRewardedLoading();
  }
}

void HintWindow::hintOpenBtnClick() {
  view_hint_number = room().checkerHintNumberGet();
  if (view_hint_number <= 0) {
    hintEmptyErrorSet();
  } else if (view_hint_number == room().hint_view_number) {
    hintContentViewCheck(false);
  } else {
    videoAleartStartSet();
  }
  advertising().rewardWindowOpened(*this);
  soundPlaySet("se_btn_click01");
}

void HintWindow::closeBtnClick() {
  startSystemHintSet();
  advertising().rewardWindowClosed();
  soundPlaySet("se_btn_cancel");
}

void HintWindow::closeOnTap(View& button) {
  button.on(Event::Tap, this, &HintWindow::closeBtnClick);
}

void HintWindow::openAlert(Frame page) {
  show("open");
  child("window_mc").show(1);
  alert().show(page);
  closeOnTap(alert().child("close_btn"));
}

void HintWindow::hintEmptyErrorSet() {
  openAlert("error");
  closeOnTap(alert().child("error_close_btn"));
}

void HintWindow::videoAleartStartSet() {
  // Cleared first, or an earlier video's reward would count when this one closes.
  rewarded_flag = false;
  openAlert(1);
  closeOnTap(alert().child("cancel_btn"));
  alert().child("watch_btn").on(Event::Tap, this, &HintWindow::videoWatchBtnClick);
  if (!advertising().checkerAdmobVideoRewardedReady()) advertising().admobVideoRewardedLoading();
}

void HintWindow::videoWatchBtnClick() {
  if (advertising().checkerAdmobVideoRewardedReady()) return videoStartCheck();
  alert().show("loading");
  alert().on(Event::Tick, this, &HintWindow::videoLoadTimerCheck);
}

void HintWindow::videoLoadTimerCheck() {
  if (!countPast(video_loading_cnt, seconds(1))) return;
  if (advertising().checkerAdmobVideoRewardedReady()) {
    // Off before the video starts, or a later tick would start it again.
    videoLoadTimerRemoveSet();
    videoStartCheck();
  } else if (advertising().checkerAdmobVideoRewardedError()) {
    videoLoadTimerRemoveSet();
    videoLoadErrorCheck();
  }
}

void HintWindow::videoLoadTimerRemoveSet() {
  alert().off(Event::Tick, this, &HintWindow::videoLoadTimerCheck);
}

void HintWindow::videoLoadErrorCheck() {
  alert().show("error");
  closeOnTap(alert().child("error_close_btn"));
}

void HintWindow::videoStartCheck() {
  alert().show("playing");
  advertising().admobVideoRewardedViewCheck();
  content().musicVolumeMuteSet();
}

void HintWindow::videoRewardedCheck() {
  rewarded_flag = true;
  room().hintDataSaveCheck(view_hint_number);
}

void HintWindow::videoCloseCheck() {
  content().musicVolumeSet();
  // A video closed without its reward leads back to the offer, which loads another if none is
  // ready.
  if (!rewarded_flag) return videoAleartStartSet();
  hintContentViewCheck(true);
  soundPlaySet("se_event_unlock");
}

void HintWindow::hintContentViewCheck(bool unlock) {
  show("open");
  View& window_mc = child("window_mc");
  // Just paid for, the hint plays its unlocking; one unlocked before stands open at once.
  unlock ? window_mc.playFrom("hint_unlock") : window_mc.show("hint");
  View& hint_mc = window_mc.child("hint_mc");
  hint_mc.show(room().room_number);
  View& content_mc = hint_mc.child("content_mc");
  content_mc.show(view_hint_number);
  closeOnTap(content_mc.child("close_btn"));
}

}  // namespace play
