/*
 * Redraws the cellar from the room's state. viewRoomAllCheck passes clips of the main picture to
 * the helpers, which take the view as an argument so that Table can draw its close-up of the glass
 * by the same rule.
 */
#include "rooms/09/scene.h"

namespace room09 {

void Scene::viewRoomAllCheck() {
  viewWordCheck(main("word_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewDeviceCheck(main("device_mc"));
  viewScrewdriverCheck(main("screwdriver_mc"));
  viewGlassCheck(main("glass_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

void Scene::viewWordCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("screwdriver01"), 3);
}

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewDeviceCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("rolling_pin"), 5);
}

void Scene::viewScrewdriverCheck(View& view) const { viewItemVisibleCheck(view, "screwdriver01"); }

// Not part of viewRoomAllCheck, so code that opens the can has to redraw it separately.
void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 6);
}

void Scene::viewGlassCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("drink01"), "hint");
}

}  // namespace room09
