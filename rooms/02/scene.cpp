/*
 * Draws the shared objects of room 02 from Room's state, in whichever picture is passed in.
 * Nothing here changes that state, so callers must set flags or spend items before asking for a
 * redraw.
 */
#include "rooms/02/scene.h"

namespace room02 {

void Scene::viewRoomAllCheck() {
  viewCabinetCheck(main("cabinet_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewBowlCheck(main("bowl_mc"));
  viewCannedCheck(main("canned_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
  viewFruitVisibleCheck(main("fruit5_mc"));
}

// The view passed in needs a `fruit1_mc` child, in the overview and close-ups alike.
void Scene::viewCabinetCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("screwdriver01"));
  viewFruitVisibleCheck(view.child("fruit1_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("tea01"), 3);
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewBowlCheck(View& view) const { viewFruitHolder(view, room().bowl_open_flag, 6); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 7);
}

}  // namespace room02
