/*
 * Runs the cupboard, the dial device and the frog inside it. The main view has a shut and an open
 * pose, each with its own redraw. The dials' entry and solved flag live in the Room, and solving
 * them gives access to the pliers. Pick-ups update the Room before the matching view is redrawn,
 * as the redraws read only the Room's state.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/08/scene.h"

namespace room08 {

/// The cupboard: the can opener on its door, and inside it the device and the toy frog.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainDoor("door", {"se_door01", "se_door01"}, &RightWall::viewMainPlaceOpenCheck,
               &RightWall::viewMainPlaceCloseCheck);
    onMainTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    // Stepping back would otherwise land on viewMainPlaceCheck's shut pose; backWith supplies the
    // open one. The frog is reset to shut together with the device on the way in.
    closeUp("device_btn", &RightWall::viewDeviceCheck, &RightWall::viewFrogCloseCheck)
        .backWith(&RightWall::viewMainPlaceOpenCheck);
    onZoomTap("m#_btn", &RightWall::deviceMarkChangeBtnClick);
    onZoomTap("pliers_btn", &RightWall::itemPliersCheck);
    onZoomDoor("frog", play::kHinged, &RightWall::viewFrogOpenCheck, &RightWall::viewFrogCloseCheck,
               play::DoorGate::key("key04"));
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
  }

 private:
  static constexpr int MARK_MAX = 4;
  // The Room starts the entry at 0, 0, 0, 0 and expects 3, 1, 4, 2, so the highest mark must stay
  // at least 4 for the third dial to reach its answer.
  static constexpr play::DialLock<Room> kDevice{.dials = {.prefix = "m", .highest = MARK_MAX},
                                                .entry = &Room::device_input_array,
                                                .solution = &Room::device_pass_array,
                                                .solved = &Room::device_pass_lock,
                                                .judged = play::Judged::Live,
                                                .once_solved = play::OnceSolved::Frozen};

  // The cupboard is shut on arrival, and still open on stepping back from the device.

  void viewMainPlaceCheck() override { viewMainPlaceCloseCheck(); }

  // The opener is on the door's outside, so the shut pose is the one to redraw.
  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceCloseCheck();
  }

  // The pose is set before its clips are looked up, since the shut and open poses are asked for
  // different ones.
  void viewMainPlaceCloseCheck() {
    main().show(1);
    scene().viewItemVisibleCheck(main("can_opener_mc"), "can_opener");
    scene().viewSeesawCheck(main("seesaw_mc"));
  }

  void viewMainPlaceOpenCheck() {
    main().show("open");
    scene().viewSeesawCheck(main("seesaw_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  // The device, which holds the pliers.

  void deviceMarkChangeBtnClick(View& mark) {
    // viewDeviceCheck goes along as the redraw, so solving the dials can bring the pliers into
    // view.
    kDevice.turn(*this, mark, &RightWall::viewDeviceCheck);
  }

  void itemPliersCheck() {
    room().itemGetSet("pliers01");
    viewDeviceCheck();
  }

  // The marks are drawn after the pose, from the entry kept in the Room, so they reappear as they
  // were left.
  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    viewDeviceMarkBtnCheck();
  }

  void viewDeviceMarkBtnCheck() { kDevice.show(zoom()); }

  // The frog, with cherries in its glass tummy.

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewFrogOpenCheck();
  }

  // The fruit is checked in the shut pose too, because it can be seen through the glass.
  void viewFrogCloseCheck() {
    zoom("frog_mc").show(1);
    scene().viewFruitVisibleCheck(zoom("frog_mc").child("fruit5_mc"));
  }

  void viewFrogOpenCheck() { viewOpenOnFruit(zoom("frog_mc"), 5); }
};

}  // namespace room08
