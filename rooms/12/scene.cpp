/*
 * Turns the room's state into what is shown, with one rule for each object wherever it appears.
 * The places pass in their main view or close-up to be drawn, and viewRoomAllCheck applies the
 * same rules to the main views after a change.
 */
#include "rooms/12/scene.h"

namespace room12 {

void Scene::viewRoomAllCheck() {
  viewMagicHandCheck(main("magic_hand_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewSkylightCheck(main("skylight_mc"));
  viewCocoaMachineCheck(main("machine_mc"));
  viewMugCheck(main("mug_mc"));
  viewFrogCheck(main("frog_mc"));
  viewTableLegFruitCheck(main("fruit6_mc"));
}

void Scene::viewCabinetCheck(View& view) const {
  viewShut(view, room().checkerUsedItem("screwdriver02"));
}

void Scene::viewSkylightCheck(View& view) const {
  viewFruitHolder(view, room().skylight_open_flag, 7);
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 3);
}

void Scene::viewCocoaMachineCheck(View& view) const {
  const int mug = room().itemState("mug01");
  // A mug on the frog has state 3, neither filled nor kUsed, so it is not drawn in the machine as
  // well.
  if (mug == Room::kMugFilled) {
    view.show(room().checkerGetItem("mug02") ? "empty" : "cocoa");
  } else {
    viewWhile(view, mug == play::kUsed, "mug");
  }
}

void Scene::viewFrogCheck(View& view) const {
  const Room& room = this->room();
  // The order matters: at stage 1 fruit 5 hides the mug and the cocoa until it is taken.
  if (room.frog_device_lock == 2) return view.show("unlock");
  if (room.frog_device_lock == 0) return view.show(1);
  if (!room.checkerGetFruit(5)) return view.show("fruit");
  if (room.checkerUsedItem("mug02")) return view.show("cocoa");
  view.show(room.itemState("mug01") == Room::kMugOnFrog ? "mug" : "empty");
}

void Scene::viewTableLegFruitCheck(View& view) const {
  view.setVisible(room().frog_device_lock == 2 && !room().checkerGetFruit(6));
}

}  // namespace room12
