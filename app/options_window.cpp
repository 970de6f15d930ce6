/*
 * The window has two frames, closed and open, and each start method shows its frame before it
 * wires the buttons that frame holds. A tap on one leads to the start method of the other, so
 * handlers and marks are set up again at each opening. The music and sound switches keep their
 * state in the saved store alone, and the marks are read back from there. Leaving for the title
 * silences and halts the current screen first.
 */
#include "app/options_window.h"

#include "app/other_apps.h"

namespace app {
namespace {

using display::Event;

// Goes down the whole tree, parent before children, since nested views have timelines of their
// own.
void stopAnimations(display::View& view) {
  view.stop();
  for (display::View* child : view.children()) stopAnimations(*child);
}

}  // namespace

void OptionsWindow::startOptionCloseSet() {
  show("close");
  onTap("open_btn", this, &OptionsWindow::optionOpenBtnClick);
}

void OptionsWindow::startOptionOpenSet() {
  show("open");
  onTap("close_btn", this, &OptionsWindow::optionCloseBtnClick);

  View& option_mc = child("option_mc");
  const auto wire = [&](std::string_view name, auto* owner, auto handler) {
    option_mc.child(name).makeSingleTarget();
    option_mc.child(name).on(Event::Tap, owner, handler);
  };
  wire("privacy_btn", &content(), &MainContent::jumpPrivacyPolicyCheck);
  wire("website_btn", &content(), &MainContent::jumpWebsiteCheck);
  wire("twitter_btn", &content(), &MainContent::jumpTwitterCheck);
  wire("instagram_btn", &content(), &MainContent::jumpInstagramCheck);
  wire("consent_btn", this, &OptionsWindow::adsConsentBtnClick);
  wire("music_btn", this, &OptionsWindow::optionMusicBtnClick);
  wire("sound_btn", this, &OptionsWindow::optionSoundBtnClick);
  wire("close_btn", this, &OptionsWindow::optionCloseBtnClick);
  wire("title_btn", this, &OptionsWindow::optionTitleBtnClick);
  wire("exit_btn", this, &OptionsWindow::exitBtnClick);

  // Decided at the moment of opening, so a form that loads later shows its button at the next
  // opening.
  option_mc.child("consent_btn").setVisible(advertising().isConsentFormLoaded());
  optionMusicBtnMarkCheck();
  optionSoundBtnMarkCheck();
  showAppIcons(option_mc, MainContent::APPS_MAX);
}

void OptionsWindow::optionOpenBtnClick() {
  startOptionOpenSet();
  soundPlaySet("se_btn_click01");
}

void OptionsWindow::optionCloseBtnClick() {
  startOptionCloseSet();
  soundPlaySet("se_btn_cancel");
}

void OptionsWindow::optionMusicBtnClick() {
  // The flag has to change first, because the mark is read back from the store.
  content().share_obj->invert(SaveStore::kMusicMute);
  optionMusicBtnMarkCheck();
  content().musicVolumeSet();
}

void OptionsWindow::optionSoundBtnClick() {
  content().share_obj->invert(SaveStore::kSoundMute);
  optionSoundBtnMarkCheck();
  content().soundVolumeSet();
}

void OptionsWindow::optionMusicBtnMarkCheck() { showMark("music_btn", SaveStore::kMusicMute); }
void OptionsWindow::optionSoundBtnMarkCheck() { showMark("sound_btn", SaveStore::kSoundMute); }

// A flag that was never saved reads as false and hides the mark; the first tap then writes "true"
// and shows it.
void OptionsWindow::showMark(std::string_view button, const char* key) {
  child("option_mc").child(button).child("mute_mc").setVisible(content().share_obj->flag(key));
}

void OptionsWindow::optionTitleBtnClick() {
  // On the title there is nothing to leave, so the button merely closes the window.
  if (content().label() == "title") return optionCloseBtnClick();
  content().musicStopSet();
  // Must come before the door sound below, which it would otherwise cut off.
  level().device().audio.stopAll();
  stopAnimations(content());
  content().show("title");
  soundPlaySet("se_door_close");
}

}  // namespace app
