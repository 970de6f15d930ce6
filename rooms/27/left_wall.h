#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/27/scene.h"

namespace room27 {

/// The left wall: the proof panel, the weather house, the word box and the can on the bookcase,
/// the mop, and the door out.
class LeftWall final : public play::Place<Scene> {
 public:
  static constexpr int DOLL_MAX = Scene::kWeekBoard.highest;
  static constexpr int WORD_MAX = 6;

  LeftWall() {
    onMainTap("mop_btn", &LeftWall::itemMopCheck);
    closeUp("doll_btn", &LeftWall::viewDollCheck);
    closeUp("word_btn", &LeftWall::viewWordCheck);
    closeUp("panel_btn", &LeftWall::viewPanelCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    closeUp("door_btn", &LeftWall::viewDoorCheck);

    onZoomTap("doll_set_btn", &LeftWall::dollSetCheck);
    onZoomTap("d#_btn", &LeftWall::dollTurnCheck);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);

    onZoomTap("word_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("w#_btn", &LeftWall::wordAlphabetBtnClick);
    onZoomTap("word_ok_btn", &LeftWall::wordOkBtnClick);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("basket_btn", &LeftWall::itemBasketCheck);

    onZoomCan(2, &LeftWall::viewCannedCheck);
    onZoomTap("door_btn", &LeftWall::doorOpenCheck);
  }

 private:
  /// The week board of the weather house: a day's weather, sun, rain, snow or wind, on each dial.
  static constexpr play::DialLock<Room> kDoll{.dials = Scene::kWeekBoard,
                                              .entry = &Room::doll_input_array,
                                              .solution = &Room::doll_pass_array,
                                              .solved = &Room::doll_pass_lock,
                                              .judged = play::Judged::Live,
                                              .once_solved = play::OnceSolved::Frozen};
  /// The word box's wheels: blank, then the six letters of QUINCE.
  static constexpr play::StagedDialLock<Room> kWord{
      .dials = {.prefix = "w", .lowest = 0, .highest = WORD_MAX},
      .entry = &Room::word_input_array,
      .solutions = &Room::word_pass_array,
      .stage = &Room::word_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewMopCheck(main("mop_mc"));
    scene().viewDollCheck(main("doll_mc"));
    scene().viewWordCheck(main("word_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewSkylightCheck(main("skylight_mc"));
  }

  void itemMopCheck() {
    room().itemGetSet("mop01");
    viewMainPlaceAllCheck();
  }

  // The weather house, which wants its figure back before its week board will turn.

  void dollSetCheck() {
    if (!room().consume("doll01")) return;
    viewDollAllCheck();
    soundPlaySet("se_object01");
  }

  /// A turn shows in the overview's week board as well as here.
  void dollTurnCheck(View& dial) {
    if (kDoll.turn(*this, dial)) viewDollAllCheck();
  }

  void itemKeyCheck() {
    room().itemGetSet("key19");
    viewDollAllCheck();
  }

  void viewDollCheck() { scene().viewDollCheck(zoom()); }

  void viewDollAllCheck() {
    viewDollCheck();
    scene().viewRoomAllCheck();
  }

  // The word box: the quince's word lifts its lid, the basket's word lets out its drawer.

  /// The wheels take letters only while the box waits for a word.
  bool wordTakesLetters() const { return zoom().frame() == 1 || zoom().label() == "input"; }

  void wordAlphabetBtnClick(View& wheel) {
    if (wordTakesLetters()) kWord.turn(*this, wheel);
  }

  void wordOkBtnClick() { kWord.confirm(*this, &LeftWall::viewWordAllCheck); }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    room().word_input_array = {0, 0, 0, 0, 0};
    viewWordAllCheck();
  }

  void itemBasketCheck() {
    room().itemGetSet("basket01");
    viewWordAllCheck();
  }

  void viewWordCheck() {
    scene().viewWordCheck(zoom());
    kWord.show(zoom());
    if (wordTakesLetters()) zoom("word_ok_btn").makeSingleTarget();
  }

  void viewWordAllCheck() {
    viewWordCheck();
    scene().viewRoomAllCheck();
  }

  // The proof panel, the can and the door.

  void viewPanelCheck() { scene().panelBtnSetting(zoom(), 3); }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  void viewDoorCheck() {
    scene().viewCannedCheck(zoom("canned_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit3_mc"));
  }
};

}  // namespace room27
