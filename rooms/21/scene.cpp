/*
 * Paints the submarine's objects from the Room's state. Each check is handed the view to paint, so
 * the main view and a close-up can share one rule. The checks only read the Room, so a handler
 * must change it first and paint afterwards.
 */
#include "rooms/21/scene.h"

namespace room21 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewLadderCheck(main("ladder_mc"));
  viewJarCheck(main("jar_mc"));
  viewKeyKitCheck(main("kit_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewCutleryCheck(main("cutlery_mc"));
  viewPliersCheck(main("pliers_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  // The pliers must have been used, not merely picked up.
  viewShut(view, room().checkerUsedItem("pliers02"));
  viewFruitVisibleCheck(view.child("fruit1_mc"));
}

void Scene::viewLadderCheck(View& view) const {
  viewWhile(view, room().ladder_pass_lock, "ladder");
}

void Scene::viewJarCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("corkscrew01"));
  viewFruitVisibleCheck(view.child("fruit2_mc"));
}

void Scene::viewKeyKitCheck(View& view) const {
  // Using parts06 is what brings key14 into play here, as the two share a slot in the Room.
  viewItemHolder(view, room().checkerUsedItem("parts06"), "key14", "key");
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 5);
}

void Scene::viewCutleryCheck(View& view) const {
  viewItemHolder(view, room().cutlery_pass_lock, "parts06", "parts");
}

void Scene::viewPliersCheck(View& view) const { viewItemVisibleCheck(view, "pliers02"); }

}  // namespace room21
