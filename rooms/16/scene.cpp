/*
 * Chooses what each object displays from the room's item, fruit and lock state. The methods take
 * their target view as a parameter, so the overview and a close-up can share them.
 */
#include "rooms/16/scene.h"

namespace room16 {

void Scene::viewRoomAllCheck() {
  viewDeviceCheck(main("device_mc"));
  viewMopCheck(main("mop_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFruitVisibleCheck(main("fruit1_mc"));
  viewFruitVisibleCheck(main("fruit3_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

// The stages are tested in order: frame 1 until tree01 is used, "input" until device_pass_lock is
// set, then open on fruit 2.
void Scene::viewDeviceCheck(View& view) const {
  if (!room().checkerUsedItem("tree01")) return view.show(1);
  if (!room().device_pass_lock) return view.show("input");
  viewOpenOnFruit(view, 2);
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 5);
}

void Scene::viewMopCheck(View& view) const { viewItemVisibleCheck(view, "mop02"); }

void Scene::viewFrogCheck(View& view) const {
  viewItemHolder(view, room().checkerUsedItem("milk01"), "key10", "key");
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

}  // namespace room16
