/*
 * Runs the stick, frog, peach and casket, moving to each close-up by hand and then painting it.
 * The casket goes from dials, to a comparison on the ok button, to an unlocked but closed lid, to
 * the open view with the key. Entry and solved flag live in the Room, so the views can be rebuilt
 * from it at any time.
 */
#pragma once

#include "play/dials.h"
#include "play/place_view.h"
#include "rooms/05/scene.h"

namespace room05 {

/// The stick and the frog by the open screens; the casket in the alcove, under its clue.
class Centre final : public play::Place<Scene> {
 public:
  Centre() {
    onMainTap("stick_btn", &Centre::itemStickCheck);
    onMainTap("frog_btn", &Centre::moveFrogSet);
    onMainTap("casket_btn", &Centre::moveCasketSet);
    onMainTap("peach_btn", &Centre::movePeachSet);
    onZoomTap("frog_lock_btn", &Centre::lockedCheck);
    onZoomTap("string_btn", &Centre::frogStringCheck);
    onZoomTap("fruit5_btn", &Centre::fruit05GetCheck);
    onZoomTap("c#_btn", &Centre::casketColorBtnClick);
    onZoomTap("ok_btn", &Centre::casketOkBtnClick);
    onZoomTap("casket_lock_btn", &Centre::lockedCheck);
    onZoomTap("casket_open_btn", &Centre::casketOpenCheck);
    onZoomTap("casket_close_btn", &Centre::casketCloseCheck);
    onZoomTap("key_btn", &Centre::itemKeyCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;
  // Describes the dials alone. The entry is passed in with each call, and comparing it with the
  // solution is left to casketOkBtnClick.
  static constexpr play::Dials kDials{.prefix = "c", .highest = COLOR_MAX};

  void viewMainPlaceCheck() override {
    scene().viewItemVisibleCheck(main("stick_mc"), "stick01");
    scene().viewFrogCheck(main("frog_mc"));
  }

  void itemStickCheck() {
    room().itemGetSet("stick01");
    viewMainPlaceCheck();
  }

  void movePeachSet() { systemZoomPlaceMoveSet("peach_btn"); }

  // The frog, whose mouth is tied shut.

  void moveFrogSet() {
    // The move comes first because viewFrogCheck paints zoom(), which has to be the frog's
    // close-up by then.
    systemZoomPlaceMoveSet("frog_btn");
    viewFrogCheck();
  }

  void frogStringCheck() {
    if (!room().consume("scissors02")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  // The frog is seen in the overview as well, so a change made in the close-up repaints both.
  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The casket, which holds the lotus key.

  void moveCasketSet() {
    systemZoomPlaceMoveSet("casket_btn");
    viewCasketCloseCheck();
  }

  void casketColorBtnClick(View& dial) { kDials.turn(dial, room().color_input_array); }

  void casketOkBtnClick() {
    // The whole entry must match in order. Against {2, 4, 1, 3}, an entry of {2, 4, 1, 0} just
    // clicks and stays as it is, so the player can go on from it.
    if (room().color_input_array != room().color_pass_array) return soundPlaySet("se_button01");
    // Set before the repaint, since viewCasketCloseCheck reads this flag to choose the closed
    // view.
    room().color_pass_lock = true;
    viewCasketCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void casketOpenCheck() {
    viewCasketOpenCheck();
    soundPlaySet("se_open01");
  }

  // Closing plays the same sound as opening, and doesn't lock the casket again, as color_pass_lock
  // is left alone.
  void casketCloseCheck() {
    viewCasketCloseCheck();
    soundPlaySet("se_open01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key02");
    viewCasketOpenCheck();
  }

  void viewCasketCloseCheck() {
    viewShut(zoom(), room().color_pass_lock);
    // The dials are painted only while the casket is locked. Once it is solved, the entry no
    // longer matters.
    if (!room().color_pass_lock) kDials.show(zoom(), room().color_input_array);
  }

  void viewCasketOpenCheck() { viewOpenOnItem(zoom(), "key02", "key"); }
};

}  // namespace room05
