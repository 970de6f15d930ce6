/*
 * Maps Room's state onto pictures for room 03. Bowl, can and box have rules here but are left out
 * of `viewRoomAllCheck`, so the places that show them must redraw them.
 */
#include "rooms/03/scene.h"

namespace room03 {

void Scene::viewRoomAllCheck() {
  viewPaperCheck(main("paper_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewFrogCheck(main("frog_mc"));
  viewFruitVisibleCheck(main("fruit1_mc"));
  viewFruitVisibleCheck(main("fruit2_mc"));
  viewFruitVisibleCheck(main("fruit5_mc"));
}

void Scene::viewPaperCheck(View& view) const { viewItemVisibleCheck(view, "paper01"); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewFrogCheck(View& view) const { viewFruitHolder(view, room().mark_pass_lock, 7); }

// Depends on the paper having been used, not merely picked up.
void Scene::viewBowlCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("paper01"), "paper");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 6);
}

void Scene::viewBoxCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("scissors01"), 4);
}

}  // namespace room03
