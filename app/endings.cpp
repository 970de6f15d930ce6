/*
 * Stores the clear of a room when its ending appears, then reads the save back to learn whether it
 * is there. If it is not, an error button stays visible and opens a notice that can be closed.
 * Both endings run this check as they start, after wiring their own way out.
 */
#include "app/endings.h"

namespace app {

using display::Event;

void Ending::dataSaveErrorCheck(View& error_notice) {
  error_mc = &error_notice;
  const int room_number = ancestor<EndedRoom>().roomNumber();
  // Must come before the check below, which reads the store and not complete_number.
  content().roomClearCheck(room_number);
  if (content().checkerRoomDataSave(room_number)) return errorWindowDeleteSet();

  error_mc->setVisible(true);
  View& error_btn = error_mc->child("error_btn");
  error_btn.makeSingleTarget();
  error_btn.on(Event::Tap, this, &Ending::errorViewBtnClick);
}

void Ending::errorViewBtnClick() {
  error_mc->show("error");
  error_mc->child("close_btn").on(Event::Tap, this, &Ending::errorCloseBtnClick);
  soundPlaySet("se_btn_click01");
}

void Ending::errorCloseBtnClick() {
  errorWindowDeleteSet();
  soundPlaySet("se_btn_cancel");
}

void Ending::errorWindowDeleteSet() {
  error_mc->setVisible(false);
  error_mc->show("empty");
}

void RoomEnding::startEntrySet() {
  View& ending_mc = child("ending_mc");
  ending_mc.child("play_btn").on(Event::Tap, this, &RoomEnding::playBtnClick);
  dataSaveErrorCheck(ending_mc.child("error_mc"));
}

void RoomEnding::playBtnClick() {
  // Raised before "out_play", because the screen flow shows play_room_number when that transition
  // has run its course.
  ++content().play_room_number;
  content().show("out_play");
  soundPlaySet("se_start_chime");
  advertising().admobInterstitialLoading();
}

void FinalEnding::startEntrySet() {
  onTap("back_btn", this, &FinalEnding::backBtnClick);
  dataSaveErrorCheck(child("error_mc"));
}

void FinalEnding::backBtnClick() {
  content().show("title");
  soundPlaySet("se_door_close");
}

}  // namespace app
