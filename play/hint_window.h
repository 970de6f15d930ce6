#pragma once

#include "app/screen.h"
#include "play/room_body.h"

namespace play {

/// The hint button and its window. The hint for the room's progress costs one rewarded video, and
/// is free from then on.
class HintWindow final : public app::Screen, private app::RewardWindow {
  void setUp() override;
  void startSystemHintSet();
  void hintBtnViewTimerCheck();
  void hintOpenBtnClick();
  void closeBtnClick();

  void hintEmptyErrorSet();
  void videoAleartStartSet();
  void videoWatchBtnClick();
  void videoLoadTimerCheck();
  void videoLoadTimerRemoveSet();
  void videoLoadErrorCheck();
  void videoStartCheck();
  void videoRewardedCheck() override;
  void videoCloseCheck() override;
  void hintContentViewCheck(bool unlock);

  RoomBody& room() const { return ancestor<RoomBody>(); }
  View& alert() const { return child("window_mc").child("alert_mc"); }
  void openAlert(display::Frame page);
  void closeOnTap(View& button);

  int view_hint_number = 0;
  int hint_view_cnt = 0;
  int video_loading_cnt = 0;
  bool rewarded_flag = false;
};

}  // namespace play
