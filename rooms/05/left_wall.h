#pragma once

#include "play/place_view.h"
#include "rooms/05/scene.h"

namespace room05 {

/// The pantry: a peach on the shelf, the mesh safe, the can and a wicker box.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    closeUp("mesh_btn", &LeftWall::viewMeshCloseCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    closeUp("box_btn");
    onZoomDoor("mesh", play::kSilent, &LeftWall::viewMeshOpenCheck, &LeftWall::viewMeshCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomCan(3, &LeftWall::viewCannedCheck);
    onZoomDoor("box", play::kSilent, &LeftWall::viewBoxOpenCheck);
    onZoomTap("fruit4_btn", &LeftWall::fruit04GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
    scene().viewFruitVisibleCheck(main("fruit2_mc"));
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewMainPlaceCheck();
  }

  // The mesh safe, whose peach shows from across the room.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewMeshOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewMeshCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit2_mc"));
  }

  void viewMeshOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The wicker box.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewBoxOpenCheck();
  }

  void viewBoxOpenCheck() { viewOpenOnFruit(zoom(), 4); }
};

}  // namespace room05
