#pragma once

#include "play/place_view.h"
#include "rooms/15/scene.h"

namespace room15 {

/// The hull's side: the porthole, the glass-fronted jam cabinet with the bung behind its jars, the
/// locker below it, and the rope locker whose knots give half of the jar's code.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainDoor("right", play::kHinged, "open");
    closeUp("cabinet_btn", &LeftWall::viewCabinetCloseCheck);
    onMainTap("keyhole_btn", &LeftWall::keyholeCheck);
    closeUp("jam#_btn").in("cabinet");  // entered by cabinetJamCheck, when no key is chosen
    closeUp("plug_btn").in("cabinet").backWith(&LeftWall::viewCabinetOpenCheck);
    closeUp("window_btn", &LeftWall::viewWindowCheck);
    closeUp("shelf_btn", &LeftWall::viewShelfCloseCheck);
    onZoomTap("jam#_btn", &LeftWall::cabinetJamCheck);
    onZoomTap("cabinet_lock_btn", &LeftWall::cabinetLockCheck);
    onZoomTap("cabinet_plug_btn", &LeftWall::cabinetPlugCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck,
               &LeftWall::viewCabinetCloseCheck);
    onZoomTap("jam_get_btn", &LeftWall::itemJamCheck);
    onZoomDoor("plug", play::kSilent, &LeftWall::viewPlugOpenCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomDoor("shelf", play::kHinged, &LeftWall::viewShelfOpenCheck,
               &LeftWall::viewShelfCloseCheck);
    onZoomTap("can_opener_btn", &LeftWall::itemCanOpenerCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewJamCheck(main("jam_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  // The cabinet: a key from the jar unlocks it, and its four jars behind the glass are the clue.

  void moveCabinetSet() { moveZoomPlaceSet("cabinet_btn"); }

  /// With the key chosen, a tap on a jar behind the glass unlocks the doors; otherwise it is a look
  /// at the jar.
  void cabinetJamCheck(View& jar) {
    if (!room().consume("key09")) return moveZoomPlaceSet(jar.name());
    viewCabinetCloseCheck();
    keyTurnedSet();
  }

  /// From across the galley the keyhole takes the key as the lock up close does, and shows the
  /// cabinet with it turned; without the key, a tap there is a look at the cabinet.
  void keyholeCheck() {
    const bool turned = room().consume("key09");
    moveCabinetSet();
    if (turned) keyTurnedSet();
  }

  void cabinetLockCheck() {
    if (!consumeOrRefuse("key09")) return;
    moveCabinetSet();
    keyTurnedSet();
  }

  /// Through the unlocked glass, the bung is a way to it: the doors open on the way.
  void cabinetPlugCheck() {
    soundPlaySet(play::kHinged.opening);
    moveZoomPlaceSet("plug_btn");
  }

  /// From across the galley the cabinet looks the same locked or not, so the turn of the key is
  /// shown as well as the key left in the hasp up close.
  void keyTurnedSet() {
    room().showEffect("KeyTurn");
    soundPlaySet("se_unlock01");
  }

  void itemJamCheck() {
    room().itemGetSet("jam01");
    viewCabinetOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewCabinetCloseCheck() {
    viewShut(zoom(), room().checkerUsedItem("key09"));
    scene().viewJamCheck(zoom("jam_mc"));
  }

  void viewCabinetOpenCheck() { zoom().show(room().checkerGetItem("jam01") ? "empty" : "jam"); }

  // The bung in the hull, behind the jars.

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewPlugOpenCheck();
  }

  void viewPlugOpenCheck() { viewOpenOnFruit(zoom(), 1); }

  // The porthole.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewWindowCheck();
    scene().viewRoomAllCheck();
  }

  void viewWindowCheck() { scene().viewFruitVisibleCheck(zoom("fruit2_mc")); }

  // The locker under the cabinet, which holds the can opener.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewShelfOpenCheck();
  }

  void viewShelfCloseCheck() {
    zoom().show(1);
    scene().viewJamCheck(zoom("jam_mc"));
  }

  void viewShelfOpenCheck() { viewOpenOnItem(zoom(), "can_opener", "can_opener"); }
};

}  // namespace room15
