#include "rooms/17/scene.h"

namespace room17 {

void Scene::viewRoomAllCheck() {
  viewBoardCheck(main("board_mc"));
  viewFrogCheck(main("frog_mc"));
  viewCannedCheck(main("canned_mc"));
  viewPaperCheck(main("paper_mc"));
  viewCanOpenerCheck(main("can_opener_mc"));
  viewTableCheck(main("table_mc"));
  viewFruitVisibleCheck(main("fruit5_mc"));
  viewFruitVisibleCheck(main("fruit4_mc"));
}

// The cupboard: shut while locked; unlocked, with its doors shut over what each compartment keeps.
void Scene::viewBoardCheck(View& view) const {
  if (!room().checkerUsedItem("key11")) return view.show(1);
  view.show("unlock");
  viewBoardCapOpenerCheck(view.child("cap_opener_mc"));
  viewFruitVisibleCheck(view.child("fruit1_mc"));
}

void Scene::viewBoardCapOpenerCheck(View& view) const {
  viewItemVisibleCheck(view, "cap_opener01");
}

void Scene::viewFrogCheck(View& view) const {
  viewItemHolder(view, room().frog_pass_lock, "key11", "key");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 3);
}

void Scene::viewPaperCheck(View& view) const { viewItemVisibleCheck(view, "paper02"); }

void Scene::viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }

void Scene::viewTableCheck(View& view) const {
  viewTableJarCheck(view);
  viewTableStainCheck(view.child("stain_mc"));
}

// The jar goes by the cap opener: capped until it is used, then uncapped, then opened at 3.
void Scene::viewTableJarCheck(View& view) const {
  switch (room().itemState("cap_opener01")) {
    case 2: return view.show("unlock");
    case 3: return viewOpenOnFruit(view, 6);
    default: return view.show(1);
  }
}

void Scene::viewTableStainCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("paper02"), "hint");
}

}  // namespace room17
