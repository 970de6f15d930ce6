#include "rooms/22/scene.h"

namespace room22 {

void Scene::viewRoomAllCheck() {
  viewDialCheck(main("dial_mc"));
  viewDrawerCheck(main("drawer_mc"));
  viewSideboardCheck(main("sideboard_mc"));
  viewFrogCheck(main("frog_mc"));
  viewJarCheck(main("jar_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewDeviceCheck(main("device_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewDialCheck(View& view) const {
  viewItemHolder(view, room().dial_pass_lock, "handle06", "handle");
}

void Scene::viewDrawerCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("handle07"));
}

void Scene::viewSideboardCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("handle06"));
}

/// The kick wheel's lever: bolted, free, then propped, after which the clay pit beside it decides.
void Scene::viewFrogCheck(View& view) const {
  if (!room().checkerUsedItem("wrench01")) return view.show(1);
  if (!room().checkerUsedItem("stick02")) return view.show("down");
  viewHoleCheck(view);
}

void Scene::viewHoleCheck(View& view) const {
  if (!room().hole_raise_flag) return view.show("up");
  viewOpenOnFruit(view, 3);
}

void Scene::viewJarCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("key15"));
  viewFruitVisibleCheck(view.child("fruit4_mc"));
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 5);
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

/// The banding wheel: waiting for its spindle, then for its six turns, then holding fruit 7, and
/// shut at last over the drawer handle that its window shows.
void Scene::viewDeviceCheck(View& view) const {
  if (!room().checkerUsedItem("parts07")) return view.show(1);
  if (!room().device_pass_lock) return view.show("input");
  if (!room().checkerGetFruit(7)) return view.show("fruit");
  view.show("close");
  viewItemVisibleCheck(view.child("handle_mc"), "handle07");
}

}  // namespace room22
