/*
 * Draws the room's props from what the room records as taken, used or opened, so a change is made
 * in the room first and the props are redrawn afterwards. The methods for single props take the
 * view to paint, which lets the overview and the places share one rule for a prop.
 */
#include "rooms/25/scene.h"

namespace room25 {

void Scene::viewRoomAllCheck() {
  viewBottleOpenerCheck(main("opener_mc"));
  viewOutletCheck(main("outlet_mc"));
  viewSeesawCheck(main("seesaw_mc"));
  viewSpoonCheck(main("spoon_mc"));
  viewBowlCheck(main("bowl_mc"));
  viewGlassCheck(main("glass_mc"));
  viewFruitVisibleCheck(main("fruit7_mc"));
}

bool Scene::openerSodaSet() {
  if (!room().consume("soda01_1")) return false;
  soundPlaySet("se_object01");
  return true;
}

/// Lifting the bottle off pops its cap, which is all the sound it makes.
void Scene::openerSodaLiftSet() {
  room().give("soda01_2");
  soundPlaySet("se_bottle_open");
}

// True from the moment the unopened bottle is used until the opened one is taken, so the next tap
// on the opener lifts it off instead of trying to put one in.
bool Scene::openerHoldsSoda() const {
  return room().checkerUsedItem("soda01_1") && !room().checkerGetItem("soda01_2");
}

void Scene::viewCannedCheck(View& view) const {
  viewFruitHolder(view, room().checkerUsedItem("can_opener"), 2);
}

void Scene::viewBottleOpenerCheck(View& view) const {
  viewItemHolder(view, room().checkerUsedItem("soda01_1"), "soda01_2", "soda");
}

/// The cap drops into the catcher as the opened bottle is lifted off.
void Scene::viewOutletCheck(View& view) const {
  viewItemHolder(view, room().checkerGetItem("soda01_2"), "crown01", "crown");
}

void Scene::viewSeesawCheck(View& view) const {
  if (!room().checkerUsedItem("spoon01")) {
    view.show(1);
  } else if (!room().checkerUsedItem("crown01")) {
    view.show("spoon");
  } else {
    // The key and fruit children are looked up only after this frame is shown; both earlier stages
    // leave them alone.
    view.show("unlock");
    viewItemVisibleCheck(view.child("key_mc"), "key18");
    viewFruitVisibleCheck(view.child("fruit3_mc"));
  }
}

void Scene::viewSpoonCheck(View& view) const { viewItemVisibleCheck(view, "spoon01"); }

void Scene::viewBowlCheck(View& view) const { viewFruitHolder(view, room().bowl_open_flag, 6); }

void Scene::viewGlassCheck(View& view) const {
  viewWhile(view, room().checkerUsedItem("soda01_2"), "hint");
}

}  // namespace room25
