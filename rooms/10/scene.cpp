/*
 * Turns the greenhouse's flags and used items into frames and visible clips. viewRoomAllCheck
 * refreshes the main picture, while the places call the same helpers on their own views.
 */
#include "rooms/10/scene.h"

namespace room10 {

void Scene::viewRoomAllCheck() {
  viewJuicerCheck(main("juicer_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCabinetCheck(main("cabinet_mc"));
  viewDeviceCheck(main("device_mc"));
  viewDecanterCheck(main("decanter_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFruitVisibleCheck(main("fruit1_mc"));
}

// The lock is tested before the switch, which gives three stages: locked, unlocked but not yet
// run, and open with the juicer there or taken.
void Scene::viewJuicerCheck(View& view) const {
  if (!room().juicer_pass_lock) return view.show(1);
  if (!room().juicer_switch_flag) return view.show("unlock");
  viewOpenOnItem(view, "juicer", "juicer");
}

void Scene::viewFrogCheck(View& view) const { viewFruitHolder(view, room().keta4_pass_lock, 2); }

// Left out of viewRoomAllCheck; Door and Table redraw the can themselves.
void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 3);
}

void Scene::viewCabinetCheck(View& view) const { viewShut(view, room().checkerUsedItem("tip01")); }

// The position is used directly as the frame number, so 3 shows frame 3.
void Scene::viewDeviceCheck(View& view) const { view.show(room().device_pos_number); }

void Scene::viewDecanterCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("juicer"), 7);
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

}  // namespace room10
