/*
 * Poses the room's clips from the Room's state and changes none of that state. viewRoomAllCheck
 * hands clips of the main view to the checks, and Table runs some of the same checks on its own
 * clips, so both views follow one rule.
 */
#include "rooms/06/scene.h"

namespace room06 {

void Scene::viewRoomAllCheck() {
  viewPartsCheck(main("parts_mc"));
  viewMagnifyCheck(main("magnify_mc"));
  viewDeviceCheck(main("device_mc"));
  viewPipeCheck(main("pipe_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit3_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
}

void Scene::viewPartsCheck(View& view) const { viewItemVisibleCheck(view, "parts02"); }

void Scene::viewMagnifyCheck(View& view) const { viewItemVisibleCheck(view, "magnify"); }

// The condition is that parts02 has been used; having picked it up is not enough.
void Scene::viewDeviceCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("parts02"), 5);
}

void Scene::viewPipeCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("ball01"), 6);
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room06
