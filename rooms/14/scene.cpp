/*
 * Draws the parts of the room that more than one view shows, working each picture out from the
 * room's items and locks. The places call viewRoomAllCheck after a change, and call the single
 * checks with their own close-up clips, so both sizes follow one rule.
 */
#include "rooms/14/scene.h"

namespace room14 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewJarCheck(main("jar_mc"));
  viewTableCheck(main("table_mc"));
  viewCannedCheck(main("canned_mc"));
}

void Scene::viewCabinetCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("handle02"));
}

void Scene::viewTeaCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("pot01"), "hint");
}

void Scene::viewFrogCheck(View& view) const {
  viewItemHolder(view, room().frog_pass_lock, "key07", "key");
}

void Scene::viewJarCheck(View& view) const {
  // Having used key07 is itself the record that the crock is unlocked; no separate flag is kept.
  viewFruitHolder(view, room().checkerUsedItem("key07"), 3);
}

void Scene::viewTableCheck(View& view) const { viewFruitHolder(view, room().color_pass_lock, 6); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room14
