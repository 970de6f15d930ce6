/*
 * Draws the room's objects from Room's state and changes nothing there, so the places can call
 * these methods after a change, for the overview or for a close-up. Objects with several stages
 * test the earliest stage first and return, so a later stage shows only once those before it are
 * done.
 */
#include "rooms/24/scene.h"

namespace room24 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewDeviceCheck(main("device_mc"));
  viewFrameCheck(main("frame_mc"));
  viewMachineCheck(main("machine_mc"));
  viewPartsCheck(main("parts_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewDishCheck(main("dish_mc"));
  viewFruitVisibleCheck(main("fruit1_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  const Room& r = room();
  // Read as a number, since a fitted crank has two stages: kUsed while the grinder is still shut,
  // then kFrogOpen after LeftWall's fifth turn.
  const int crank = r.itemState("handle08_1");
  if (crank == Room::kFrogOpen) {
    view.show(r.checkerGetItem("handle08_2") ? "empty" : "handle");
    return viewFruitVisibleCheck(view.child("fruit2_mc"));
  }
  viewShut(view, crank == play::kUsed);
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 3);
}

void Scene::viewDeviceCheck(View& view) const {
  const Room& r = room();
  if (!r.checkerUsedItem("parts09")) return view.show(1);
  // RightWall readies the dials and the OK button only when it finds this label on its close-up.
  if (!r.device_pass_lock) return view.show("input");
  view.show("open");
  viewItemVisibleCheck(view.child("scraper_mc"), "scraper01");
  viewFruitVisibleCheck(view.child("fruit4_mc"));
}

void Scene::viewFrameCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("key17"), 6);
}

void Scene::viewMachineCheck(View& view) const {
  const Room& r = room();
  if (!r.checkerUsedItem("handle08_2")) return view.show(1);
  if (!r.machine_pass_lock) return view.show("input");
  view.show(r.checkerGetItem("key17") ? "empty" : "key");
}

void Scene::viewPartsCheck(View& view) const { viewItemVisibleCheck(view, "parts09"); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewDishCheck(View& view) const {
  // Using the scraper is what uncovers the hint; the dish has no flag of its own in Room.
  viewWhile(view, room().checkerUsedItem("scraper01"), "hint");
}

}  // namespace room24
