#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/19/scene.h"

namespace room19 {

/// The washing sink with its lidded bowl, the locked sweet box and the tall canister of dials.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("sink_btn", &RightWall::viewSinkCheck);
    closeUp("box_btn", &RightWall::viewBoxCheck);
    closeUp("canister_btn", &RightWall::viewCanisterCheck);
    onMainTap("fruit6_btn", &RightWall::fruit06GetCheck);
    onZoomTap("bowl_open_btn", &RightWall::bowlOpenCheck);
    onZoomTap("bowl_close_btn", &RightWall::bowlCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("box_lock_btn", &RightWall::lockedCheck);
    onZoomTap("box_card_btn", &RightWall::boxCardKeyCheck);
    onZoomTap("box_input_btn", &RightWall::boxInputViewCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("a#_btn", &RightWall::canisterArwBtnClick);
    onZoomTap("arw_ok_btn", &RightWall::canisterOkBtnClick);
    onZoomTap("spray_btn", &RightWall::itemSprayCheck);
  }

 private:
  static constexpr int ARROW_MAX = 4;
  /// Four arrows, each turning a quarter clockwise from up.
  static constexpr play::DialLock<Room> kCanister{
      .dials = {.prefix = "a", .lowest = 1, .highest = ARROW_MAX},
      .entry = &Room::canister_input_array,
      .solution = &Room::canister_pass_array,
      .solved = &Room::canister_pass_lock};

  void viewMainPlaceCheck() override {
    scene().viewSinkCheck(main("sink_mc"));
    scene().viewBoxCheck(main("box_mc"));
    scene().viewCanisterCheck(main("canister_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  // The sink's bowl, which stays as it was left.

  void bowlOpenCheck() { bowlSet(true); }
  void bowlCloseCheck() { bowlSet(false); }

  void bowlSet(bool open) {
    room().sink_bowl_flag = open;
    viewSinkCheck();
    soundPlaySet("se_open02");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewSinkCheck();
  }

  void viewSinkCheck() {
    scene().viewSinkCheck(zoom());
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit3_mc"));
  }

  // The sweet box: the card key wakes its keypad, and the code lifts its lid.

  void boxCardKeyCheck() {
    if (!room().consume("card_key01")) return;
    viewBoxAllCheck();
    soundPlaySet("se_object01");
  }

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewBoxAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewBoxAllCheck();
  }

  void viewBoxCheck() { scene().viewBoxCheck(zoom()); }

  void viewBoxAllCheck() {
    viewBoxCheck();
    scene().viewRoomAllCheck();
  }

  // The canister, whose four arrows must point as the windmill's sweets do.

  void canisterArwBtnClick(View& dial) { kCanister.turn(*this, dial); }
  void canisterOkBtnClick() { kCanister.confirm(*this, &RightWall::viewCanisterAllCheck); }

  void itemSprayCheck() {
    room().itemGetSet("spray01");
    viewCanisterAllCheck();
  }

  void viewCanisterCheck() {
    scene().viewCanisterCheck(zoom());
    if (zoom().frame() != 1) return;
    kCanister.show(zoom());
    zoom("arw_ok_btn").makeSingleTarget();
  }

  void viewCanisterAllCheck() {
    viewCanisterCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room19
