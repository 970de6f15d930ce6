#include "rooms/08/scene.h"

namespace room08 {

void Scene::viewRoomAllCheck() {
  viewBirdCheck(main("bird_mc"));
  viewSeesawCheck(main("seesaw_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewBirdCheck(View& view) const {
  if (!room().bird_pass_lock) return view.show(1);
  view.show(room().checkerGetItem("knob01") ? "empty" : "knob");
}

void Scene::viewSeesawCheck(View& view) const {
  if (!room().checkerUsedItem("pliers01")) return view.show(1);
  view.show(room().checkerGetFruit(3) ? "unlock" : "cut");
}

void Scene::viewDeviceCheck(View& view) const {
  if (!room().device_pass_lock) return view.show(1);
  view.show(room().checkerGetItem("pliers01") ? "empty" : "pliers");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room08
