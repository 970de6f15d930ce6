/*
 * Paints room 4's objects from the state in the Room. The checks take the view to paint, so the
 * overview, a place and a close-up share one rule. They store nothing, so callers must change the
 * Room before calling them.
 */
#include "rooms/04/scene.h"

namespace room04 {

void Scene::viewRoomAllCheck() {
  viewFrogCheck(main());  // The frog's states are frames of the whole overview.
  viewDeviceCheck(main("device_mc"));
  viewMeterCheck(main("meter_mc"));
  viewFramePartsCheck(main("parts_mc"));
  viewHookCheck(main("hook_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
}

void Scene::viewFrogCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("hook01"), 7);
}

void Scene::viewDeviceCheck(View& view) const {
  // Three cases: no part fitted, part fitted but code unsolved, and solved. The middle one returns
  // early so that viewFruitHolder can't replace the "input" frame. The other two differ in the
  // flag passed below.
  if (room().checkerUsedItem("parts01") && !room().device_pass_lock) return view.show("input");
  viewFruitHolder(view, room().device_pass_lock, 2);
}

void Scene::viewMeterCheck(View& view) const {
  // This can go back off: butter01 is returnable, and the sink lets the player pick it up again
  // until the register is solved.
  viewWhile(view, room().checkerUsedItem("butter01"), "on");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 5);
}

void Scene::viewFramePartsCheck(View& view) const { viewItemVisibleCheck(view, "parts01"); }

void Scene::viewHookCheck(View& view) const { viewItemVisibleCheck(view, "hook01"); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

}  // namespace room04
