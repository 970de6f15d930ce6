#include "rooms/23/scene.h"

namespace room23 {

void Scene::viewRoomAllCheck() {
  viewDeviceCheck(main("device_mc"));
  viewColdCheck(main("cold_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewWateringCanCheck(main("watering_can_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit3_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
  viewFruitVisibleCheck(main("fruit5_mc"));
}

/// The still: empty of its cog, then locked with the first berry behind its glass, then open on
/// that berry, the second and nothing, with the key beside them until it is taken. Its dials show
/// their turns once the cog is in.
void Scene::viewDeviceCheck(View& view) const {
  const Room& r = room();
  if (!r.device_pass_lock || !r.checkerUsedItem("parts08")) {
    viewWhile(view, r.checkerUsedItem("parts08"), "input");
    viewFruitVisibleCheck(view.child("fruit1_mc"));
  } else {
    if (r.checkerGetFruit(1)) {
      viewOpenOnFruit(view, 2);
    } else {
      view.show("unlock");
    }
    viewItemVisibleCheck(view.child("key_mc"), "key16");
  }
  if (view.frame() != 1) kStill.show(view);
}

/// The larder from outside its close-up: shut, with its lamp red until the code is found.
void Scene::viewColdCheck(View& view) const { viewShut(view, room().keta4_pass_lock); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewWateringCanCheck(View& view) const { viewItemVisibleCheck(view, "watering_can01"); }

/// The herbalist droops in its pot until watered, then stands up with its satchel shut.
void Scene::viewFrogCheck(View& view) const {
  const Room& r = room();
  if (!r.checkerUsedItem("watering_can01")) return view.show(1);
  if (!r.frog_open_flag) return view.show("up");
  viewOpenOnItem(view, "parts08", "parts");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room23
