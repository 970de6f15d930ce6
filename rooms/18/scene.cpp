/*
 * Draws the room's objects from item, fruit and lock state, so handlers change the room first and
 * then call viewRoomAllCheck.
 */
#include "rooms/18/scene.h"

namespace room18 {

void Scene::viewRoomAllCheck() {
  viewKeyCheck(main("key_mc"));
  viewClosetCheck(main("closet_mc"));
  viewDeviceCheck(main("device_mc"));
  viewGlassCheck(main("glass_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

void Scene::viewClosetCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("handle03"));
}

void Scene::viewDeviceCheck(View& view) const { viewFruitHolder(view, room().device_pass_lock, 5); }

void Scene::viewGlassCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("sirup01"), "hint");
}

// Not reached from viewRoomAllCheck; LeftWall calls it for both its main view and its close-up.
void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 1);
}

}  // namespace room18
