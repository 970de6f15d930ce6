/*
 * Turns the Room's state into poses for its clips, without changing that state. The places call
 * the same checks on their own clips after a tap, then viewRoomAllCheck to bring the main view
 * into line.
 */
#include "rooms/07/scene.h"

namespace room07 {

void Scene::viewRoomAllCheck() {
  viewMopCheck(main("mop_mc"));
  viewCaseCheck(main("case_mc"));
  viewShelfBatteryCheck(main("battery_mc"));
  viewFrogCheck(main("frog_mc"));
  viewFlamingoCheck(main("flamingo_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewCoconutCheck(main("coconut_mc"));
  viewFruitVisibleCheck(main("fruit2_mc"));
}

void Scene::viewMopCheck(View& view) const { viewItemVisibleCheck(view, "mop01"); }

void Scene::viewCaseCheck(View& view) const { viewFruitHolder(view, room().keta4_pass_lock, 1); }

void Scene::viewShelfBatteryCheck(View& view) const { viewItemVisibleCheck(view, "battery01"); }

// Fruit 3 is the frog's opening condition: key03 is on offer once that fruit has been taken.
void Scene::viewFrogCheck(View& view) const {
  viewItemHolder(view, room().checkerGetFruit(3), "key03", "key");
}

void Scene::viewFlamingoCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("battery01"), "on");
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

// viewRoomAllCheck leaves this one out; Table runs it on its own main view.
void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 6);
}

void Scene::viewCoconutCheck(View& view) const {
  viewFruitHolder(view, room().coconut_pass_lock, 7);
}

}  // namespace room07
