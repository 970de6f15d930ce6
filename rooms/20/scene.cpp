/*
 * Draws the tent's props from the room's state and runs the oven's timed bake. The view functions
 * leave the room alone; only the two ovenWarm functions change it, each setting the flag before it
 * redraws.
 */
#include "rooms/20/scene.h"

#include "play/place_view.h"

namespace room20 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewClosetCheck(main("closet_mc"));
  viewSeesawCheck(main("seesaw_mc"));
  viewBoxCheck(main("box_mc"));
  viewOvenCheck(main("oven_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  // LeftWall reads this label back and draws the fruit inside only under "unlock".
  view.show(room().checkerUsedItem("sugar01") ? "unlock" : "lock");
}

void Scene::viewClosetCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("handle05"));
}

void Scene::viewSeesawCheck(View& view) const {
  const Room& r = room();
  if (!r.checkerGetFruit(4)) return view.show(1);
  // The loaf shows both before it is first taken and after it is set back. In hand or given to the
  // frog, it leaves the pan on "pot" until pot02 is used.
  const int sugar = r.itemState("sugar01");
  if (sugar == play::kNotFound || sugar == Room::kSugarOnBalance) return view.show("sugar");
  if (!r.checkerUsedItem("pot02")) return view.show("pot");
  viewOpenOnFruit(view, 5);
}

void Scene::viewBoxCheck(View& view) const { viewFruitHolder(view, room().keta4_pass_lock, 6); }

void Scene::viewDeviceCheck(View& view) const {
  viewItemHolder(view, room().device_pass_lock, "plate01", "plate");
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

void Scene::viewOvenCheck(View& view) const {
  const Room& r = room();
  // Showing "warm" again leaves the heating clip in it playing.
  if (r.oven_warm_flag == Room::Oven::Heating) return view.show("warm");
  if (!r.checkerUsedItem("plate01")) return view.show(1);
  if (r.oven_warm_flag == Room::Oven::Heated) {
    return viewWhile(view, !r.checkerGetItem("key13"), "key");
  }
  view.show("plate");
}

void Scene::ovenWarmStartSet() {
  // The flag comes first because viewOvenCheck picks "warm" from it, and the clip shown there
  // later calls ovenWarmFinishSet.
  room().oven_warm_flag = Room::Oven::Heating;
  viewRoomAllCheck();
  soundPlaySet("se_toaster_start");
}

void Scene::ovenWarmFinishSet() {
  room().oven_warm_flag = Room::Oven::Heated;
  viewRoomAllCheck();
  soundPlaySet("se_toaster_finish");
  // The redraw above covers the main pictures; a place on show must refresh its own close-up, and
  // there may be none.
  if (play::PlaceView* place = shownPlace()) place->ovenWarmFinishCheck();
}

}  // namespace room20
