/*
 * Runs the bookcase wall: a screwdriver opens the cabinet, a spelled word opens the tea machine,
 * and a book opens without a lock. The cabinet is also drawn in the close-ups of the machine and
 * the books, so their shut views redraw it through Scene. The letters typed so far are kept in
 * this object, while the solved flag lives in Room.
 */
#pragma once

#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/02/scene.h"

namespace room02 {

/// The bookcase: a cabinet screwed shut, the tea machine with its word lock, and a hollow book.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("cabinet_btn", &LeftWall::viewCabinetCloseCheck);
    closeUp("device_btn", &LeftWall::viewDeviceCloseCheck);
    onZoomTap("screw_btn", &LeftWall::cabinetScrewCheck);
    onZoomTap("cabinet_lock_btn", &LeftWall::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck,
               &LeftWall::viewCabinetCloseCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("w#_btn", &LeftWall::deviceWordBtnClick);
    onZoomDoor("device", play::kHinged, &LeftWall::viewDeviceOpenCheck,
               &LeftWall::viewDeviceCloseCheck);
    onZoomTap("tea_btn", &LeftWall::itemTeaCheck);
    // This button belongs to the "device" close-up and not to the main picture, so the player
    // reaches the books by way of the machine.
    closeUp("books_btn", &LeftWall::viewBooksCloseCheck).in("device");
    onZoomDoor("book", play::kSilent, &LeftWall::viewBooksOpenCheck,
               &LeftWall::viewBooksCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  static constexpr play::SequenceLock<Room> kWord{
      .solution = &Room::device_pass_array, .solved = &Room::device_pass_lock, .lamp = "input_mc"};

  void viewMainPlaceCheck() override { scene().viewCabinetCheck(main("cabinet_mc")); }

  // The cabinet.

  void cabinetScrewCheck() {
    if (!consumeOrRefuse("screwdriver01")) return;
    viewCabinetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewCabinetOpenCheck();
    // The overview draws fruit 1 inside the cabinet, so redrawing the close-up is not enough.
    scene().viewRoomAllCheck();
  }

  void viewCabinetCloseCheck() { scene().viewCabinetCheck(zoom()); }
  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 1); }

  // The tea machine.

  void deviceWordBtnClick(View& key) {
    // Keys count from 1 and the array from 0: `w5_btn` gives index 4, the letter S, which begins
    // STORYBOOKS.
    const int letter = device_word_array.at(key.number() - 1);
    kWord.press(*this, zoom(), device_input_array, letter, &LeftWall::viewDeviceCloseCheck);
  }

  void itemTeaCheck() {
    room().itemGetSet("tea01");
    viewDeviceOpenCheck();
  }

  void viewDeviceCloseCheck() {
    viewShut(zoom(), room().device_pass_lock);
    // An unsolved word is reset whenever the shut machine is drawn, so letters typed on an earlier
    // visit do not carry over. A solved one is left alone.
    if (!room().device_pass_lock) kWord.reset(zoom(), device_input_array);
    scene().viewCabinetCheck(zoom("cabinet_mc"));
  }

  void viewDeviceOpenCheck() { viewOpenOnItem(zoom(), "tea01", "tea"); }

  // The books over the machine.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewBooksOpenCheck();
  }

  void viewBooksCloseCheck() {
    // With no lock to consult, the first frame is shown directly and `viewShut` is not needed.
    zoom().show(1);
    scene().viewCabinetCheck(zoom("cabinet_mc"));
  }

  void viewBooksOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  /// The letters of the keys `w1_btn` to `w7_btn`.
  const play::Code device_word_array = play::letters("BKORSTY");
  play::Code device_input_array;
};

}  // namespace room02
