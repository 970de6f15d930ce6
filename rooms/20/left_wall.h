#pragma once

#include "play/place_view.h"
#include "rooms/20/scene.h"

namespace room20 {

/// The sand glasses, the caravan hanging, the frog's travelling chest, the closet and the basin.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("clock_btn");
    closeUp("frog_btn", &LeftWall::viewFrogCloseCheck);
    closeUp("closet_btn", &LeftWall::viewClosetCloseCheck);
    closeUp("sink_btn", &LeftWall::viewSinkCheck);
    closeUp("frame_btn");
    onZoomDoor("frog", play::kHinged, &LeftWall::viewFrogOpenCheck, &LeftWall::viewFrogCloseCheck,
               play::DoorGate::key("key13"));
    onZoomTap("frog_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("frog_sugar_btn", &LeftWall::frogSugarCheck);
    onZoomTap("frog_sugar_lock_btn", &LeftWall::frogSugarCheck);
    onZoomTap("handle_btn", &LeftWall::itemHandleCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("closet_handle#_btn", &LeftWall::closetHandleCheck);
    onZoomDoor("closet_L", play::kHinged, &LeftWall::viewClosetLeftCheck,
               &LeftWall::viewClosetCloseCheck, play::DoorGate::afterUse("handle05"));
    onZoomDoor("closet_R", play::kHinged, &LeftWall::viewClosetRightCheck,
               &LeftWall::viewClosetCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("fruit3_btn", &LeftWall::fruit03GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewClosetCheck(main("closet_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
  }

  // The frog, shut in its chest until the key from the oven opens it, and hungry for sugar.

  /// The sugar loaf for the pot that the frog holds, which goes to the bar without a pick-up sound:
  /// the frog's thanks is the sound of the step.
  void frogSugarCheck(View& tapped) {
    if (!room().consume("sugar01")) {
      if (tapped.name() == "frog_sugar_lock_btn") lockedCheck();
      return;
    }
    room().give("pot02");
    viewFrogAllCheck();
    soundPlaySet("se_open02");
  }

  void itemHandleCheck() {
    room().itemGetSet("handle05");
    viewFrogAllCheck();
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrogAllCheck();
  }

  void viewFrogCloseCheck() {
    zoom().show(1);
    View& frog = zoom("frog_mc");
    scene().viewFrogCheck(frog);
    if (frog.label() == "unlock") scene().viewFruitVisibleCheck(frog.child("fruit1_mc"));
  }

  void viewFrogOpenCheck() {
    scene().viewFrogCheck(zoom());
    if (zoom().label() != "unlock") return;
    scene().viewItemVisibleCheck(zoom("handle_mc"), "handle05");
    scene().viewFruitVisibleCheck(zoom("fruit1_mc"));
  }

  /// The frog's chest stands open whenever this is called, so it is the open view that redraws.
  void viewFrogAllCheck() {
    viewFrogOpenCheck();
    scene().viewRoomAllCheck();
  }

  // The closet: its right door opens freely, its left one by the handle that the frog hands over.

  void closetHandleCheck() {
    if (room().consume("handle05")) {
      viewClosetHandleCheck();
      scene().viewRoomAllCheck();
      return soundPlaySet("se_object01");
    }
    if (!room().checkerUsedItem("handle05")) return lockedCheck();
    viewClosetLeftCheck();
    soundPlaySet("se_open01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewClosetLeftCheck();
  }

  void viewClosetCloseCheck() {
    zoom().show(1);
    viewClosetHandleCheck();
  }

  void viewClosetLeftCheck() { zoom().show(room().checkerGetFruit(2) ? "L" : "fruit"); }

  void viewClosetRightCheck() {
    zoom().show("R");
    viewClosetHandleCheck();
  }

  void viewClosetHandleCheck() { scene().viewClosetCheck(zoom("closet_mc")); }

  // The basin.

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewSinkCheck();
  }

  void viewSinkCheck() { scene().viewFruitVisibleCheck(zoom("fruit3_mc")); }
};

}  // namespace room20
