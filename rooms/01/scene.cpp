/*
 * Redraws the shared objects of room 01 from the state in Room. The view methods take the picture
 * to update, so overview, places and close-ups follow one rule. The oven alone runs over time:
 * Idle, Heating, then Done when its clip ends.
 */
#include "rooms/01/scene.h"

#include "play/place_view.h"

namespace room01 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewOvenCheck(main("oven_mc"));
  viewGloveCheck(main("glove_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit2_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
}

void Scene::viewFrogCheck(View& view) const { viewFruitHolder(view, room().keta4_pass_lock, 1); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewJarCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("glove01"), 3);
}

void Scene::viewOvenCheck(View& view) const {
  view.setVisible(room().oven_warm_flag == Room::Oven::Heating);
}

void Scene::viewGloveCheck(View& view) const { viewItemVisibleCheck(view, "glove01"); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

void Scene::ovenWarmStartSet() {
  // The flag goes first, because `viewRoomAllCheck` shows the oven clip only while it reads
  // Heating.
  room().oven_warm_flag = Room::Oven::Heating;
  main("oven_mc").playFrom("warm");
  viewRoomAllCheck();
  soundPlaySet("se_oven_start");
}

void Scene::ovenWarmFinishSet() {
  room().oven_warm_flag = Room::Oven::Done;
  viewRoomAllCheck();
  soundPlaySet("se_oven_finish");
  // Comes after the flag is Done, as the place redraws from it. The player may have no place open,
  // hence the null test.
  if (play::PlaceView* place = shownPlace()) place->ovenWarmFinishCheck();
}

}  // namespace room01
