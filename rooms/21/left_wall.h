#pragma once

#include <array>
#include <string_view>

#include "play/place_view.h"
#include "play/press_once_pad.h"
#include "rooms/21/scene.h"

namespace room21 {

/// The port side: the frog captain's locker, the ladder up to the hatch, the jar and key kit by
/// the exit hatch, the chart drawer and the bulkhead shelf with its code.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("frog_btn", &LeftWall::viewFrogCloseCheck);
    closeUp("ladder_btn", &LeftWall::viewLadderCheck);
    closeUp("jar_btn", &LeftWall::viewJarCloseCheck);
    closeUp("drawer_L_btn");
    closeUp("door_btn", &LeftWall::viewDoorCheck);
    closeUp("kit_btn", &LeftWall::viewKeyKitCheck);
    closeUp("hint_btn");
    closeUp("shelf_R_btn", &LeftWall::viewShelfCloseCheck);
    closeUp("drawer_R_btn").in("shelf_R");
    onMainTap("drawer_R_btn", &LeftWall::moveDrawerRightSet);

    onZoomTap("frog_lock_btn", &LeftWall::lockedCheck);
    onZoomTap("frog_wire_btn", &LeftWall::frogWireCheck);
    onZoomDoor("frog", play::kHinged, &LeftWall::viewFrogOpenCheck, &LeftWall::viewFrogCloseCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);

    onZoomTap("L#_btn", &LeftWall::ladderBtnClick);
    onZoomTap("R#_btn", &LeftWall::ladderBtnClick);

    onZoomTap("jar_screw_btn", &LeftWall::jarCorkScrewCheck);
    onZoomDoor("jar", kCork, &LeftWall::viewJarOpenCheck, &LeftWall::viewJarCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);

    onZoomDoor("drawer_L", kDrawer, &LeftWall::viewDrawerLeftOpenCheck);
    onZoomTap("fruit3_btn", &LeftWall::fruit03GetCheck);

    onZoomTap("door_btn", &LeftWall::doorOpenCheck);

    onZoomTap("kit_parts_btn", &LeftWall::kitPartsCheck);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);

    onZoomTap("shelf_input_btn", &LeftWall::shelfInputViewCheck);
    onZoomDoor("shelf", play::kHinged, &LeftWall::viewShelfOpenCheck,
               &LeftWall::viewShelfCloseCheck);
    onZoomTap("corkscrew_btn", &LeftWall::itemCorkscrewCheck);
    onZoomTap("fruit4_btn", &LeftWall::fruit04GetCheck);

    onZoomTap("drawer_R_open1_btn", &LeftWall::drawerRightOpen01Check);
    onZoomTap("drawer_R_open2_btn", &LeftWall::drawerRightOpen02Check);
    onZoomTap("drawer_R_close#_btn", &LeftWall::drawerRightCloseCheck);
    onZoomDoor("hint", play::kSilent, "hint", "d2");
  }

 private:
  static constexpr play::DoorSounds kDrawer{"se_drawer01", "se_drawer01"};
  static constexpr play::DoorSounds kCork{"se_cork_open", ""};
  static constexpr std::array<std::string_view, 8> kRungs{"L1", "L2", "L3", "L4",
                                                          "R1", "R2", "R3", "R4"};
  static constexpr play::PressOncePad<Room, play::Words> kLadder{
      .solution = &Room::ladder_pass_array, .solved = &Room::ladder_pass_lock, .names = kRungs};

  /// The ladder's frame first: it decides which frame the locker, jar and kit are drawn on.
  void viewMainPlaceCheck() override {
    scene().viewLadderCheck(main());
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewJarCheck(main("jar_mc"));
    scene().viewKeyKitCheck(main("kit_mc"));
  }

  // The frog captain's locker, wired shut until the pliers cut it free.

  void frogWireCheck() {
    if (!consumeOrRefuse("pliers02")) return;
    viewFrogCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrogOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrogCloseCheck() { scene().viewFrogCheck(zoom()); }
  void viewFrogOpenCheck() { viewOpenOnFruit(zoom(), 1); }

  // The ladder, whose eight grips are pressed in the order of the diver's bubbles.

  void ladderBtnClick(View& grip) {
    kLadder.press(*this, grip, ladder_input_array, &LeftWall::viewLadderAllCheck);
  }

  void ladderBtnReset() { kLadder.reset(zoom(), ladder_input_array); }

  void viewLadderCheck() {
    scene().viewLadderCheck(zoom());
    scene().viewFrogCheck(zoom("frog_mc"));
    if (zoom().frame() == 1) ladderBtnReset();
  }

  void viewLadderAllCheck() {
    viewLadderCheck();
    scene().viewRoomAllCheck();
  }

  // The jar of limes, corked fast.

  void jarCorkScrewCheck() {
    if (!room().consume("corkscrew01")) return;
    viewJarCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_cork_screw");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewJarOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewJarCloseCheck() { scene().viewJarCheck(zoom()); }
  void viewJarOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The chart drawer.

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewDrawerLeftOpenCheck();
  }

  void viewDrawerLeftOpenCheck() { viewOpenOnFruit(zoom(), 3); }

  // The exit hatch, with the jar and the key kit beside it.

  void viewDoorCheck() {
    scene().viewJarCheck(zoom("jar_mc"));
    scene().viewKeyKitCheck(zoom("kit_mc"));
  }

  // The key kit, which cuts a key once its missing part is set in.

  void kitPartsCheck() {
    if (!room().consume("parts06")) return;
    viewKeyKitAllCheck();
    soundPlaySet("se_object01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key14");
    viewKeyKitAllCheck();
  }

  void viewKeyKitCheck() { scene().viewKeyKitCheck(zoom()); }

  void viewKeyKitAllCheck() {
    viewKeyKitCheck();
    scene().viewRoomAllCheck();
  }

  // The bulkhead shelf behind its four-digit lock, and the two drawers beneath it.

  void shelfInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewShelfCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemCorkscrewCheck() {
    room().itemGetSet("corkscrew01");
    viewShelfOpenCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewShelfOpenCheck();
  }

  void viewShelfCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewKeyKitCheck(zoom("kit_mc"));
  }

  void viewShelfOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("corkscrew_mc"), "corkscrew01");
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  // The drawers show under the locker from afar as well, and a tap there goes straight to them.
  void moveDrawerRightSet() { moveZoomPlaceSet("drawer_R_btn"); }

  void drawerRightOpen01Check() { drawerRightOpenCheck("d1"); }
  void drawerRightOpen02Check() { drawerRightOpenCheck("d2"); }

  void drawerRightOpenCheck(std::string_view drawer) {
    zoom().show(drawer);
    soundPlaySet("se_drawer01");
  }

  void drawerRightCloseCheck() {
    zoom().show(1);
    soundPlaySet("se_drawer01");
  }

  play::Words ladder_input_array;
};

}  // namespace room21
