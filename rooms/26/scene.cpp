/*
 * Paints the observatory's props from the room's record of items, fruit and locks, for the
 * overview and the close-ups alike.
 */
#include "rooms/26/scene.h"

namespace room26 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main("frog_mc"));
  viewBoxCheck(main("box_mc"));
  viewDeviceCheck(main("device_mc"));
  viewPotCheck(main("pot_mc"));
  viewFruitVisibleCheck(main("fruit6_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  if (!room().checkerUsedItem("pot03")) return view.show(1);
  view.show(room().checkerUsedItem("scissors03") ? "down" : "up");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 2);
}

void Scene::viewBoxCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("fork01"));
  // Frame 1 is the shut box, whose gear and fruit are left undrawn.
  if (view.frame() == 1) return;
  viewItemVisibleCheck(view.child("parts_mc"), "parts10");
  viewFruitVisibleCheck(view.child("fruit3_mc"));
}

void Scene::viewDeviceCheck(View& view) const {
  // The stages run in order: gear missing, stars to press, scissors waiting, scissors taken. The
  // right wall tests the input label set here, so renaming it would stop the pad being reset.
  if (!room().checkerUsedItem("parts10")) return view.show(1);
  if (!room().device_pass_lock) return view.show("input");
  view.show(room().checkerGetItem("scissors03") ? "empty" : "scissors");
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewPotCheck(View& view) const {
  if (room().pot_pass_lock) {
    view.show(room().checkerGetItem("fork01") ? "empty" : "fork");
  } else {
    view.show(1);
  }
  // The caps are drawn after the frame is chosen, whether or not the pot is solved.
  kCaps.show(view, room().pot_input_array);
}

}  // namespace room26
