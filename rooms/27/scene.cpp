/*
 * Redraws the room's props from the flags and items that Room keeps, holding no progress of its
 * own. viewRoomAllCheck hands each prop's view to its check, and the desk's close place runs
 * several of the same checks on its own copies, so both show one state.
 */
#include "rooms/27/scene.h"

namespace room27 {

void Scene::viewRoomAllCheck() {
  viewMopCheck(main("mop_mc"));
  viewDollCheck(main("doll_mc"));
  viewWordCheck(main("word_mc"));
  viewFrogCheck(main("frog_mc"));
  viewTurnCheck(main("turn_mc"));
  viewCabinetCheck(main("cabinet_mc"));
  viewClosetCheck(main("closet_mc"));
  viewSkylightCheck(main("skylight_mc"));
  viewFruitVisibleCheck(main("fruit3_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewDollCheck(View& view) const {
  if (!room().checkerUsedItem("doll01")) return view.show(1);
  if (!room().doll_pass_lock) {
    view.show("input");
  } else {
    view.show(room().checkerGetItem("key19") ? "empty" : "key");
  }
  // The dials are drawn whether the lock is passed or not; before the doll is used, the return
  // above skips them.
  kWeekBoard.show(view, room().doll_input_array);
}

void Scene::viewWordCheck(View& view) const {
  switch (room().word_pass_lock) {
    case 2: return viewOpenOnItem(view, "basket01", "basket");
    case 1: return viewOpenOnFruit(view, 1, "input");
    default: return view.show(1);
  }
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 2);
}

void Scene::viewFrogCheck(View& view) const {
  // Each test relies on those before it: lock passed, doll01 taken and basket01 unused gives
  // "basket".
  if (!room().mark4_pass_lock) return view.show(1);
  if (!room().checkerGetItem("doll01")) return view.show("doll");
  if (!room().checkerUsedItem("basket01")) return view.show("basket");
  view.show(room().checkerGetItem("can_opener") ? "empty" : "can_opener");
}

void Scene::viewTurnCheck(View& view) const {
  if (!room().checkerUsedItem("handle09")) return view.show(1);
  // Table::viewTurnCheck reads this label back and readies the turn buttons while it is "input".
  if (!room().turn_pass_lock) return view.show("input");
  viewOpenOnFruit(view, 7);
}

void Scene::panelBtnSetting(View& view, int count) {
  // Flaps count from 1: a count of 2 wires hint1_btn and hint2_btn, and 0 wires none.
  for (int i = 1; i <= count; ++i)
    panel_hints.wire(view.child(display::numbered("hint", i, "_btn")));
}

void Scene::panelHintBtnOut(View& flap) {
  // A flap already falling shut is left to fall.
  if (flap.label() == "hint") flap.playFrom("hide");
}

void Scene::itemMopUsedCheck() {
  room().retireAfter("mop01", {room().checkerGetFruit(3), room().skylight_clean_flag});
}

}  // namespace room27
