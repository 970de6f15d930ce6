/*
 * Draws room 13's objects from the room's state, for main views and close-ups alike, so that both
 * agree after viewRoomAllCheck.
 */
#include "rooms/13/scene.h"

namespace room13 {

void Scene::viewRoomAllCheck() {
  viewDeviceCheck(main("device_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFrogCheck(main("frog_mc"));
  viewTablePlugCheck(main("plug_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewDeviceCheck(View& view) const {
  viewShut(view, room().device_pass_lock);
  // The key and fruit 1 are looked up only once the box is open, so the shut frame need not hold
  // them.
  if (!room().device_pass_lock) return;
  viewItemVisibleCheck(view.child("key_mc"), "key06");
  viewFruitVisibleCheck(view.child("fruit1_mc"));
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 2);
}

void Scene::viewFrogCheck(View& view) const {
  // The solved lock is tested first, since parts04 stays used afterwards and would bring the dials
  // back.
  if (room().frog_pass_lock) return viewOpenOnFruit(view, 3);
  viewWhile(view, room().checkerUsedItem("parts04"), "input");
}

void Scene::viewTablePlugCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("pliers01"), 7);
}

}  // namespace room13
