/*
 * Draws the lighthouse room from the gauges, the pad's lock and the items used. The main picture
 * shows the keeper with the fruit in its chest through viewFrogAllCheck, while the board's
 * close-up calls viewFrogCheck for the keeper alone.
 */
#include "rooms/11/scene.h"

namespace room11 {

void Scene::viewRoomAllCheck() {
  viewBoardCheck(main("board_mc"));
  viewFrogAllCheck(main("frog_mc"));
  viewBoxCheck(main("box_mc"));
  viewHammerCheck(main("hammer_mc"));
  viewDeviceCheck(main("device_mc"));
  viewPlasterCheck(main("plaster_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

// Nothing is latched: gauges at 1, 4, 2 show "frog" and at 3, 2, 4 "fruit", and moving a gauge off
// the reading ends that state at the next redraw.
void Scene::viewFrogCheck(View& view) const {
  if (checkerFrogUnlock()) return view.show("frog");
  viewWhile(view, checkerCaseUnlock(), "fruit");
}

void Scene::viewFrogAllCheck(View& view) const {
  viewFrogCheck(view);
  viewFruitVisibleCheck(view.child("fruit1_mc"));
}

void Scene::viewBoxCheck(View& view) const {
  // Once the crank is in, the drawer stays out: with the bulb, then without it.
  if (!room().checkerUsedItem("handle01")) return view.show(1);
  viewOpenOnItem(view, "parts03", "parts", "handle");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 4);
}

void Scene::viewDeviceCheck(View& view) const { viewFruitHolder(view, room().device_pass_lock, 5); }

void Scene::viewPlasterCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("hammer01"), 7);
}

}  // namespace room11
