/*
 * Draws the room's props from its flags and used items onto whatever view is passed in, so one
 * function serves both the wide picture and the close-up. Handlers change the room first and then
 * call these.
 */
#include "rooms/19/scene.h"

namespace room19 {

void Scene::viewRoomAllCheck() {
  viewBoardCheck(main("board_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewBoxCheck(main("box_mc"));
  viewCanisterCheck(main("canister_mc"));
  viewFruitVisibleCheck(main("fruit3_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewBoardCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("spray01"), "hint");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 1);
}

void Scene::viewWindowCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("handle04"), "unlock");
}

void Scene::viewSinkCheck(View& view) const {
  room().sink_bowl_flag ? viewOpenOnFruit(view, 4) : view.show(1);
}

void Scene::viewBoxCheck(View& view) const {
  // The card key stays in its slot: the keypad first, then the open box.
  if (!room().checkerUsedItem("card_key01")) return view.show(1);
  room().keta4_pass_lock ? viewOpenOnFruit(view, 5) : view.show("input");
}

void Scene::viewCanisterCheck(View& view) const {
  // RightWall takes frame 1 after this call to mean that the dials are still in play, and only
  // then redraws them.
  viewItemHolder(view, room().canister_pass_lock, "spray01", "spray");
}

}  // namespace room19
