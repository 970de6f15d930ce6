/*
 * Runs the middle of the pavilion: the stick in the main view, and close-ups of the frog, the
 * casket and the peach. Closed, the casket shows its dials, whose entry and solved flag live in
 * the Room. Solving them leaves it shut but unlocked, and the player then opens it to reach the
 * key. Handlers update the Room before repainting, as the views are drawn from it.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/05/scene.h"

namespace room05 {

/// The stick and the frog by the open screens; the casket in the alcove, under its clue.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    onMainTap("stick_btn", &Center::itemStickCheck);
    closeUp("frog_btn", &Center::viewFrogCheck);
    closeUp("casket_btn", &Center::viewCasketCloseCheck);
    // No refresh is passed because nothing in this close-up changes.
    closeUp("peach_btn");
    onZoomTap("frog_lock_btn", &Center::lockedCheck);
    onZoomTap("string_btn", &Center::frogStringCheck);
    onZoomTap("fruit5_btn", &Center::fruit05GetCheck);
    onZoomTap("c#_btn", &Center::casketColorBtnClick);
    onZoomTap("ok_btn", &Center::casketOkBtnClick);
    onZoomTap("casket_lock_btn", &Center::lockedCheck);
    // The door takes two refreshes, one for opening and one for closing, so the casket can be shut
    // again after it has been opened.
    onZoomDoor("casket", play::kHinged, &Center::viewCasketOpenCheck,
               &Center::viewCasketCloseCheck);
    onZoomTap("key_btn", &Center::itemKeyCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;
  // The highest value is COLOR_MAX itself, not one less: the entry starts at 0 and the solution
  // {2, 4, 1, 3} uses 4.
  static constexpr play::DialLock<Room> kCasket{.dials = {.prefix = "c", .highest = COLOR_MAX},
                                                .entry = &Room::color_input_array,
                                                .solution = &Room::color_pass_array,
                                                .solved = &Room::color_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewItemVisibleCheck(main("stick_mc"), "stick01");
    scene().viewFrogCheck(main("frog_mc"));
  }

  // The stick isn't among the clips that Scene::viewRoomAllCheck paints, so refreshing this place
  // is enough.
  void itemStickCheck() {
    room().itemGetSet("stick01");
    viewMainPlaceCheck();
  }

  // The frog, whose mouth is tied shut.

  void frogStringCheck() {
    // The scene draws the frog by whether scissors02 has been used, so this must succeed before
    // the repaint.
    if (!room().consume("scissors02")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The casket, which holds the lotus key.

  void casketColorBtnClick(View& dial) { kCasket.turn(*this, dial); }
  // The refresh passed is the closed view, so a right code unlocks the casket without opening it.
  void casketOkBtnClick() { kCasket.confirm(*this, &Center::viewCasketCloseCheck); }

  // Repaints through the same method that opens the casket, so the lid stays up and the key's clip
  // follows the Room.
  void itemKeyCheck() {
    room().itemGetSet("key02");
    viewCasketOpenCheck();
  }

  void viewCasketCloseCheck() {
    viewShut(zoom(), room().color_pass_lock);
    kCasket.show(zoom());
  }

  void viewCasketOpenCheck() { viewOpenOnItem(zoom(), "key02", "key"); }
};

}  // namespace room05
