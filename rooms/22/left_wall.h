#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/22/scene.h"

namespace room22 {

/// The window wall: the drying shelf of glazed pots, the glaze cabinet with its four dials, and
/// the chest of drawers under it.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("dial_btn", &LeftWall::viewDialCheck);
    closeUp("drawer_btn", &LeftWall::viewDrawerCloseCheck);

    onZoomTap("d#_btn", &LeftWall::dialTurnBtnClick);
    onZoomTap("ok_btn", &LeftWall::dialOkBtnClick);
    onZoomTap("handle_btn", &LeftWall::itemSideboardHandleCheck);

    onZoomTap("drawer_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("drawer_handle_btn", &LeftWall::drawerHandleCheck);
    onZoomDoor("drawer", kDrawer, &LeftWall::viewDrawerOpenCheck, &LeftWall::viewDrawerCloseCheck);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
  }

 private:
  static constexpr int DIAL_MAX = 8;
  static constexpr play::DoorSounds kDrawer{"se_drawer01", "se_drawer01"};
  static constexpr play::DialLock<Room> kDial{
      .dials = {.prefix = "d", .lowest = 0, .highest = DIAL_MAX - 1},
      .entry = &Room::dial_input_array,
      .solution = &Room::dial_pass_array,
      .solved = &Room::dial_pass_lock,
      .once_solved = play::OnceSolved::Frozen};

  void viewMainPlaceCheck() override {
    scene().viewDialCheck(main("dial_mc"));
    scene().viewDrawerCheck(main("drawer_mc"));
  }

  // The glaze cabinet, whose four dials point the way each pot's brush stroke runs.

  void dialTurnBtnClick(View& dial) { kDial.turn(*this, dial); }
  /// A wrong try is seen as well as heard: the knob flashes red.
  void dialOkBtnClick() {
    kDial.confirm(*this, &LeftWall::viewDialAllCheck);
    if (!room().dial_pass_lock) zoom("miss_mc").playFrom("miss");
  }

  void itemSideboardHandleCheck() {
    room().itemGetSet("handle06");
    viewDialAllCheck();
  }

  void viewDialCheck() {
    scene().viewDialCheck(zoom());
    kDial.show(zoom());
    if (zoom().frame() == 1) zoom("ok_btn").makeSingleTarget();
  }

  void viewDialAllCheck() {
    viewDialCheck();
    scene().viewRoomAllCheck();
  }

  // The drawer, which wants a pull before it opens.

  void drawerHandleCheck() {
    if (!consumeOrRefuse("handle07")) return;
    viewDrawerCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key15");
    viewDrawerOpenCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewDrawerOpenCheck();
  }

  void viewDrawerCloseCheck() { scene().viewDrawerCheck(zoom()); }

  void viewDrawerOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("key_mc"), "key15");
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
  }
};

}  // namespace room22
