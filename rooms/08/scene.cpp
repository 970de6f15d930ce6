/*
 * Poses the room's clips from the Room's state, for the main view and for the places alike.
 */
#include "rooms/08/scene.h"

namespace room08 {

void Scene::viewRoomAllCheck() {
  viewBirdCheck(main("bird_mc"));
  viewSeesawCheck(main("seesaw_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewBirdCheck(View& view) const {
  viewItemHolder(view, room().bird_pass_lock, "knob01", "knob");
}

// Three poses follow in order: 1 until pliers01 is used, "cut" while fruit 3 is still there, and
// "unlock" after it is taken.
void Scene::viewSeesawCheck(View& view) const {
  if (!room().checkerUsedItem("pliers01")) return view.show(1);
  view.show(room().checkerGetFruit(3) ? "unlock" : "cut");
}

void Scene::viewDeviceCheck(View& view) const {
  viewItemHolder(view, room().device_pass_lock, "pliers01", "pliers");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room08
