/*
 * Runs the recipe book, which yields card_key01, and the jar, whose button sequence unlocks a lid
 * with a drawer beneath. Presses go through kFrog into frog_input_array; once Room's
 * frog_pass_lock is set, the close-up shows the unlocked lid in place of the buttons. The lock
 * state and pickups live in Room, while the presses belong to this place.
 */
#pragma once

#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/19/scene.h"

namespace room19 {

/// The counter in the bow window: the recipe book, and the frog with its sweet jar of four
/// buttons.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("book_btn");
    closeUp("frog_btn", &Center::viewFrogCloseCheck);
    onMainTap("can_opener_btn", &Center::itemCanOpenerCheck);
    onZoomBook("book", &Center::viewBookCheck);
    onZoomTap("card_key_btn", &Center::itemCardKeyCheck);
    onZoomTap("f#_btn", &Center::frogBtnClick);
    onZoomTap("frog_lock_btn", &Center::lockedCheck);
    onZoomDoor("frog", play::kHinged, &Center::viewFrogOpenCheck, &Center::viewFrogCloseCheck);
    onZoomDoor("cabinet", play::kHinged, &Center::viewCabinetOpenCheck,
               &Center::viewCabinetCloseCheck);
    onZoomTap("handle_btn", &Center::itemHandleCheck);
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
  }

 private:
  static constexpr int BUTTON_MAX = 4;
  static constexpr play::SequenceLock<Room> kFrog{
      .solution = &Room::frog_pass_array, .solved = &Room::frog_pass_lock, .lamp = "lamp_mc"};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The recipe book, with the card key tucked into its second page.

  void itemCardKeyCheck() {
    room().itemGetSet("card_key01");
    viewBookCheck("p2");
  }

  void viewBookCheck(std::string_view page) {
    // Page "p2" is swapped for "card_key" until card_key01 is taken. After the pickup the same
    // request falls through and shows "p2" itself; other pages pass unchanged.
    if (page == "p2" && !room().checkerGetItem("card_key01")) return zoom().show("card_key");
    zoom().show(page);
  }

  // The frog's jar: six presses on its buttons unlock the lid; a drawer sits under the sweets.

  void frogBtnClick(View& button) {
    kFrog.press(*this, zoom(), frog_input_array, button.number(), &Center::viewFrogCloseCheck);
  }

  void frogBtnReset() { kFrog.reset(zoom(), frog_input_array); }

  void itemHandleCheck() {
    room().itemGetSet("handle04");
    viewCabinetOpenCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    // Refreshes only the fruit and leaves the jar's current frame alone.
    viewFrogOpenFruitCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrogCloseCheck() {
    if (room().frog_pass_lock) {
      zoom().show("unlock");
    } else {
      // Frame 1 is shown before its buttons f1_btn to f4_btn are looked up. The reset then makes a
      // locked jar start a fresh sequence whenever this view is drawn.
      zoom().show(1);
      for (int button = 1; button <= BUTTON_MAX; ++button) {
        zoom(display::numbered("f", button, "_btn")).makeSingleTarget();
      }
      frogBtnReset();
    }
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit3_mc"));
  }

  void viewFrogOpenCheck() {
    // Here "close" is the drawer's state, with the lid already open, which is why shutting the
    // cabinet comes back to this method.
    zoom().show("close");
    viewFrogOpenFruitCheck();
  }

  void viewFrogOpenFruitCheck() { scene().viewFruitVisibleCheck(zoom("fruit3_mc")); }

  void viewCabinetOpenCheck() {
    // Reads the pickup from the room, so itemHandleCheck records handle04 first and this then
    // shows "empty".
    zoom().show(room().checkerGetItem("handle04") ? "empty" : "handle");
  }

  void viewCabinetCloseCheck() { viewFrogOpenCheck(); }

  play::Code frog_input_array;
};

}  // namespace room19
