#pragma once

#include "play/place_view.h"
#include "rooms/14/scene.h"

namespace room14 {

/// The wall by the door: the crock on the ice box, the locked shelf, and the window onto the
/// canopy with a little box on its sill.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("door_btn", &RightWall::doorOpenCheck);
    closeUp("jar_btn", &RightWall::viewJarCloseCheck);
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    closeUp("window_btn");
    closeUp("shelf_btn", &RightWall::viewShelfCloseCheck);
    onZoomTap("jar_lock_btn", &RightWall::jarLockCheck);
    onZoomDoor("jar", play::kSilent, &RightWall::viewJarOpenCheck, &RightWall::viewJarCloseCheck);
    onZoomTap("key_btn", &RightWall::itemKeyCheck);
    onZoomTap("fruit3_btn", &RightWall::fruit03GetCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck,
               &RightWall::viewColdCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("shelf_key_btn", &RightWall::shelfKeyCheck);
    onZoomTap("shelf_lock_btn", &RightWall::lockedCheck);
    onZoomDoor("shelf", play::kHinged, &RightWall::viewShelfOpenCheck,
               &RightWall::viewShelfCloseCheck);
    onZoomTap("handle_btn", &RightWall::itemHandleCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomDoor("box", play::kSilent, &RightWall::viewBoxOpenCheck, &RightWall::viewBoxCloseCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewJarCheck(main("jar_mc")); }

  // The crock, locked with the frog's key, with another key showing through its lid.

  void jarLockCheck() {
    if (!room().consume("key07")) return;
    viewJarCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key08");
    viewJarOpenCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewJarOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewJarCloseCheck() {
    scene().viewJarCheck(zoom());
    viewJarKeyCheck(zoom("jar_key_mc"));
  }

  void viewJarOpenCheck() {
    zoom().show("open");
    viewJarKeyCheck(zoom("key_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit3_mc"));
  }

  void viewJarKeyCheck(View& view) const { scene().viewItemVisibleCheck(view, "key08"); }

  // The ice box, with the crock standing on it.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewColdOpenCheck();
  }

  void viewColdCloseCheck() {
    zoom().show(1);
    scene().viewJarCheck(zoom("jar_mc"));
  }

  void viewColdOpenCheck() {
    viewOpenOnFruit(zoom(), 4);
    scene().viewJarCheck(zoom("jar_mc"));
  }

  // The shelf, locked with the crock's key.

  void shelfKeyCheck() {
    if (!consumeOrRefuse("key08")) return;
    viewShelfCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemHandleCheck() {
    room().itemGetSet("handle02");
    viewShelfOpenCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewShelfOpenCheck();
  }

  void viewShelfCloseCheck() { viewShut(zoom(), room().checkerUsedItem("key08")); }

  void viewShelfOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("handle_mc"), "handle02");
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }

  // The box on the window sill, with the can opener.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewBoxOpenCheck();
  }

  void viewBoxOpenCheck() { viewOpenOnItem(zoom("box_mc"), "can_opener", "can_opener"); }
  void viewBoxCloseCheck() { zoom("box_mc").show(1); }
};

}  // namespace room14
