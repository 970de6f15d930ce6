/*
 * Prepares the title by choosing the room that the play button will start and showing its picture,
 * and hands the link buttons straight to the main content. The room number is stored there, where
 * the room list writes it too.
 */
#include "app/title.h"

#include <algorithm>

#include "app/howto_window.h"

namespace app {

void Title::setUp() {
  startTitleSet();
  startTitleAppSet();
}

void Title::startTitleSet() {
  onTap("play_btn", this, &Title::playBtnClick);
  onTap("rooms_btn", this, &Title::roomsBtnClick);
  onTap("howto_btn", this, &Title::howtoBtnClick);
  onTap("twitter_btn", &content(), &MainContent::jumpTwitterCheck);
  onTap("instagram_btn", &content(), &MainContent::jumpInstagramCheck);
  onTap("privacy_btn", &content(), &MainContent::jumpPrivacyPolicyCheck);
}

void Title::startTitleAppSet() {
  // With 4 rooms cleared this is room 5; once the last room is cleared, it stays at the last.
  content().play_room_number = std::min(content().complete_number + 1, MainContent::ROOMS_MAX);
  child("image_mc").show(content().play_room_number);
}

void Title::playBtnClick() {
  content().show("out_title");
  advertising().admobInterstitialLoading();
  soundPlaySet("se_start_chime");
}

void Title::roomsBtnClick() {
  content().show("rooms");
  soundPlaySet("se_door_open");
}

void Title::howtoBtnClick() {
  child<HowtoWindow>("howto_mc").howtoViewStartSet();
  soundPlaySet("se_btn_click01");
}

}  // namespace app
