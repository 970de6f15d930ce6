/*
 * Paints room 5's objects from the Room, for whichever view the caller passes. A used item or a
 * solved lock opens most holders, and the fruit or item inside is then shown or left out. The Room
 * must be up to date before a call.
 */
#include "rooms/05/scene.h"

namespace room05 {

// The can is left out, as its place and close-up paint it themselves. Fruit 2 is here because the
// peach in the mesh safe shows from across the room.
void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewBoxCheck(main("box_mc"));
  viewDrawerCheck(main("drawer_mc"));
  viewDeviceCheck(main("device_mc"));
  viewFruitVisibleCheck(main("fruit2_mc"));
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 3);
}

void Scene::viewFrogCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("scissors02"), 5);
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

// Opened by a code instead of a used item, and it holds the shears rather than a fruit, hence the
// different helper.
void Scene::viewBoxCheck(View& view) const {
  viewItemHolder(view, room().arw_pass_lock, "scissors02", "scissors");
}

void Scene::viewDrawerCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("stick01"), 6);
}

void Scene::viewDeviceCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("key02"), 7);
}

}  // namespace room05
