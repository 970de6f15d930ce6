#pragma once

#include "play/hold_control.h"
#include "play/place_view.h"
#include "rooms/22/scene.h"

namespace room22 {

/// The door wall: the frog at its kick wheel, with the clay pit at its feet, the glaze jar on the
/// low shelf, the can on the bench and the way out.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("frog_btn", &RightWall::viewFrogCheck);
    closeUp("hole_btn", &RightWall::viewHoleCheck).in("frog");
    closeUp("shelf_btn", &RightWall::viewShelfCheck);
    closeUp("jar_btn", &RightWall::viewJarCloseCheck).in("shelf");
    closeUp("canned_btn", &RightWall::viewCannedCheck);
    closeUp("door_btn");

    onZoomTap("frog_lock_btn", &RightWall::frogLockCheck);
    onZoomTap("frog_nut_btn", &RightWall::frogNutCheck);
    onZoomTap("hole_raise_btn", &RightWall::holeRaiseCheck);
    onZoomTap("fruit3_btn", &RightWall::fruit03GetCheck);

    onZoomTap("jar_key_btn", &RightWall::jarCorkScrewCheck);
    onZoomDoor("jar", play::kSilent, &RightWall::viewJarOpenCheck, &RightWall::viewJarCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);

    onZoomCan(5, &RightWall::viewCannedCheck);
    onZoomTap("door_btn", &RightWall::doorOpenCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewJarCheck(main("jar_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  // The kick wheel's lever, bolted down by a nut, and held up only by hand until a stick props it.

  /// The bolted bar lifts a little against its nut and drops back.
  void frogLockCheck() {
    zoom("bar_mc").playFrom("lift");
    soundPlaySet("se_button01");
  }

  void frogNutCheck() {
    if (!room().trade("wrench01", "stick02")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  /// A press with the stick chosen props the lever for good, and holds nothing.
  bool frogStickBtnPress(View& lever) {
    if (room().consume("stick02")) {
      viewFrogAllCheck();
      soundPlaySet("se_object01");
      return false;
    }
    lever.show("up");
    return true;
  }

  void frogStickBtnOut(View& lever) { lever.show(1); }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    if (zoom().frame() == 1) zoom("frog_lock_btn").makeSingleTarget();
    if (zoom().label() == "down") frog_lever.wire(zoom("frog_stick_btn"));
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The clay pit under the propped lever.

  void holeRaiseCheck() {
    room().hole_raise_flag = true;
    viewHoleAllCheck();
    soundPlaySet("se_open02");
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewHoleAllCheck();
  }

  void viewHoleCheck() { scene().viewHoleCheck(zoom()); }

  void viewHoleAllCheck() {
    viewHoleCheck();
    scene().viewRoomAllCheck();
  }

  // The glaze jar on the low shelf, padlocked.

  void jarCorkScrewCheck() {
    if (!consumeOrRefuse("key15")) return;
    viewJarCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewJarOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewShelfCheck() { scene().viewJarCheck(zoom("jar_mc")); }
  void viewJarCloseCheck() { scene().viewJarCheck(zoom()); }
  void viewJarOpenCheck() { viewOpenOnFruit(zoom(), 4); }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  play::HoldControl frog_lever{this,
                               &RightWall::frogStickBtnPress,
                               &RightWall::frogStickBtnOut,
                               {.release_sound = "se_button01"}};
};

}  // namespace room22
