/*
 * Draws the galley's shared pieces from room state, for the main view and for close-ups alike.
 * Taking or using an item changes the room first; these checks then read it back.
 */
#include "rooms/15/scene.h"

namespace room15 {

void Scene::viewRoomAllCheck() {
  viewJamCheck(main("jam_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCakeServerCheck(main("server_mc"));
  viewDeviceCheck(main("device_mc"));
  viewFruitVisibleCheck(main("fruit2_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

void Scene::viewJamCheck(View& view) const { viewItemVisibleCheck(view, "jam01"); }

void Scene::viewFrogCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("jam01"), 4);
}

void Scene::viewCakeServerCheck(View& view) const { viewItemVisibleCheck(view, "server01"); }

void Scene::viewDeviceCheck(View& view) const {
  // With the cog used and the lock unsolved, the dials show. Otherwise the lock flag decides:
  // false before the cog is in, true once solved, when fruit 6 is on offer until taken.
  if (room().checkerUsedItem("parts05") && !room().color_pass_lock) {
    view.show("input");
  } else {
    viewFruitHolder(view, room().color_pass_lock, 6);
  }
}

}  // namespace room15
