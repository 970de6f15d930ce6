#pragma once

#include "play/place_view.h"
#include "rooms/23/scene.h"

namespace room23 {

/// The root wall: the herb still, the recipe cupboard over it and the niche in the great root,
/// with a little gate at the back of the niche.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("device_btn", &LeftWall::viewDeviceCheck);
    closeUp("panel_btn");
    closeUp("niche_btn", &LeftWall::viewNicheCloseCheck);
    closeUp("gate_btn").in("niche").backWith(&LeftWall::viewNicheOpenCheck);

    onZoomTap("device_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("device_parts_btn", &LeftWall::devicePartsCheck);
    onZoomTap("d#_btn", &LeftWall::deviceDialBtnClick);
    onZoomTap("ok_btn", &LeftWall::deviceOkBtnClick);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);

    onZoomDoor("panel", play::kHinged, "open");

    onZoomTap("niche_lock_btn", &LeftWall::lockedCheck);
    onZoomDoor("niche", play::kHinged, &LeftWall::viewNicheOpenCheck,
               &LeftWall::viewNicheCloseCheck, play::DoorGate::key("key16"));
    onZoomTap("fruit3_btn", &LeftWall::fruit03GetCheck);

    onZoomDoor("gate", kGate, &LeftWall::viewGateOpenCheck);
    onZoomTap("fruit4_btn", &LeftWall::fruit04GetCheck);
  }

 private:
  static constexpr play::DoorSounds kGate{"se_open02", ""};

  void viewMainPlaceCheck() override {
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
  }

  // The still, which takes its cog and then a measure of four herbs.

  void devicePartsCheck() {
    if (!room().consume("parts08")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  /// The overview shows the dials too.
  void deviceDialBtnClick(View& dial) {
    if (Scene::kStill.turn(*this, dial)) scene().viewRoomAllCheck();
  }
  void deviceOkBtnClick() { Scene::kStill.confirm(*this, &LeftWall::viewDeviceAllCheck); }

  void itemKeyCheck() {
    room().itemGetSet("key16");
    viewDeviceAllCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewDeviceAllCheck();
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    if (zoom().label() == "input") zoom("ok_btn").makeSingleTarget();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The niche behind its root grille, and the gate at its back.

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewNicheOpenCheck();
    scene().viewRoomAllCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewGateOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewNicheCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit3_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  void viewNicheOpenCheck() {
    viewOpenOnFruit(zoom(), 3);
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  void viewGateOpenCheck() { viewOpenOnFruit(zoom(), 4); }
};

}  // namespace room23
