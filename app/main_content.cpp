/*
 * Runs what the screens share: sound, the flow between labels, saved progress and outside links. A
 * transition that ends calls back here, and the current label decides what is shown next. Volumes
 * are derived from the mute flags in the save and kept, so that sounds started later use them too.
 * Setup opens the save before anything reads it.
 */
#include "app/main_content.h"

#include <algorithm>

#include "app/level_root.h"
#include "app/sound_names.h"

namespace app {

void MainContent::setUp() {
  level_mc = &ancestor<LevelRoot>();
  const std::string sol_name = level_mc->device().application.id();
  share_obj.emplace(level_mc->device().storage.open(sol_name));
  startMainSet();
}

void MainContent::startMainSet() {
  complete_number = checkerSavedRoomNumber();
  level_mc->device().application.listen([this] { onDeactivateCheck(); },
                                        [this] { onActivateCheck(); });
  musicVolumeSet();
  soundVolumeSet();
  level_mc->verticalLongDisplayPositionCheck(*this);
}

void MainContent::onDeactivateCheck() {
  // music_play_flag is left alone here, so onActivateCheck knows whether to start the music again.
  audio().stopAll();
  stage().setFrameRate(0);
}

void MainContent::onActivateCheck() {
  stage().setFrameRate(display::Stage::kFrameRate);
  if (music_play_flag) musicPlaySet();
}

// Sound.

platform::Audio& MainContent::audio() const { return level_mc->device().audio; }

void MainContent::musicPlaySet() {
  constexpr int kLoops = 9999;
  // Must come before the flag is set, because musicStopSet clears it. It also stops the old
  // channel, so two copies of the music do not overlap.
  musicStopSet();
  music_play_flag = true;
  ch_music_effect = audio().play("BGM_play01", music_transform, kLoops);
}

void MainContent::musicStopSet() {
  if (ch_music_effect) audio().stop(*ch_music_effect);
  music_play_flag = false;
}

void MainContent::musicVolumeSet() {
  setMusicVolume(share_obj->flag(SaveStore::kMusicMute) ? 0 : sound_basic_volume);
}

void MainContent::musicVolumeMuteSet() {
  if (ch_music_effect) setMusicVolume(0);
}

void MainContent::setMusicVolume(double volume) {
  // Kept even when no music plays, so the next musicPlaySet starts at this volume.
  music_transform = volume;
  if (ch_music_effect) audio().setVolume(*ch_music_effect, volume);
}

void MainContent::soundPlaySet(std::string_view name) {
  if (std::ranges::count(kSoundEffects, name) == 0) mismatch("has no sound " + std::string(name));
  // The first use of a name creates an empty entry; later uses find the channel of its last
  // playing and stop it.
  std::optional<platform::Channel>& channel = ch_sound_effect_obj[std::string(name)];
  if (channel) audio().stop(*channel);
  // The asset differs from the effect's name in its first two letters: "se_btn_cancel" plays
  // "SE_btn_cancel".
  channel = audio().play(std::string(name).replace(0, 2, "SE"), sound_transform, 1);
}

void MainContent::soundVolumeSet() {
  const bool mute = share_obj->flag(SaveStore::kSoundMute);
  sound_transform = mute ? 0 : sound_basic_volume;
  if (!mute) return;
  for (const auto& [name, channel] : ch_sound_effect_obj) {
    if (channel) audio().stop(*channel);
  }
}

// The screen flow.

void MainContent::sceneInFinishCheck() {
  if (label() == "in_title") {
    show("title");
  } else if (label() == "in_play") {
    show("play");
  }
}

void MainContent::sceneOutFinishCheck() {
  if (label() == "out_title" || label() == "out_rooms") {
    // Leaving the title or the list goes straight to the room, while "out_play" passes through
    // "change" first.
    sceneRoomChangeFinishCheck();
  } else if (label() == "out_play") {
    show("change");
  }
}

void MainContent::sceneRoomChangeFinishCheck() {
  show("in_play");
  child("play_mc").show(play_room_number);
}

// Progress.

void MainContent::roomClearCheck(int room) {
  // Clearing an earlier room again never lowers the progress: with 5 stored, room 3 writes
  // nothing, yet it still counts towards the next interstitial in play.
  if (room > complete_number) {
    complete_number = room;
    share_obj->setCount(SaveStore::kCompleteNumber, room);
  }
  level_mc->advertising().admobInterstitialClearCountCheck();
}

int MainContent::checkerSavedRoomNumber() const {
  return share_obj->count(SaveStore::kCompleteNumber, ROOMS_MAX);
}

// The outside world.

void MainContent::jumpWebsiteCheck() { level_mc->openLink(level_mc->settings().website_url); }

void MainContent::jumpPrivacyPolicyCheck() { level_mc->openLink(level_mc->settings().privacy_url); }

void MainContent::jumpTwitterCheck() {
  // An address already filled in wins; the build's own is only the fallback.
  if (sns_twitter_url.empty()) sns_twitter_url = level_mc->settings().twitter_url;
  level_mc->openLink(sns_twitter_url);
}

void MainContent::jumpInstagramCheck() {
  if (sns_instagram_url.empty()) sns_instagram_url = level_mc->settings().instagram_url;
  level_mc->openLink(sns_instagram_url);
}

std::string MainContent::checkerNoCacheCode() const {
  return "?r=" + std::to_string(level_mc->device().clock.millisecondsSinceEpoch());
}

}  // namespace app
