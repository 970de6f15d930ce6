#pragma once

#include "play/place_view.h"
#include "rooms/27/scene.h"

namespace room27 {

/// The right wall: the hood over the door, the frog author on its glass cupboard, the gilt frame,
/// the house panel and the cabinet.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("hood_btn", &RightWall::viewHoodCheck);
    closeUp("cabinet_btn", &RightWall::viewCabinetCloseCheck);
    closeUp("closet_btn", &RightWall::viewClosetCloseCheck);
    closeUp("panel_btn", &RightWall::viewPanelCheck);
    closeUp("frame_btn", &RightWall::viewFrameCheck);
    closeUp("frog_btn", &RightWall::viewFrogCheck);
    closeUp("canned_btn").in("closet").backWith(&RightWall::viewClosetOpenCheck);

    onZoomTap("fruit3_btn", &RightWall::fruit03GetCheck);

    onZoomTap("cabinet_unlock_btn", &RightWall::cabinetUnlockCheck);
    onZoomDoor("cabinet_L", play::kHinged, &RightWall::viewCabinetLeftOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomDoor("cabinet_R", play::kHinged, &RightWall::viewCabinetRightOpenCheck,
               &RightWall::viewCabinetCloseCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomTap("handle_btn", &RightWall::itemHandleCheck);

    onZoomTap("closet_input_btn", &RightWall::closetInputViewCheck);
    onZoomDoor("closet", play::kHinged, &RightWall::viewClosetOpenCheck,
               &RightWall::viewClosetCloseCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);

    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);

    onZoomTap("frog_input_btn", &RightWall::frogInputViewCheck);
    onZoomTap("doll_btn", &RightWall::itemDollCheck);
    onZoomTap("frog_basket_btn", &RightWall::frogBasketCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
  }

  void inputKeta4ClearCheck() override {
    viewClosetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void inputMark4ClearCheck() override {
    viewFrogAllCheck();
    soundPlaySet("se_unlock01");
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCabinetCheck(main("cabinet_mc"));
    scene().viewClosetCheck(main("closet_mc"));
    scene().viewFruitVisibleCheck(main("fruit3_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
    scene().viewFruitVisibleCheck(main("fruit6_mc"));
  }

  // The quince on the hood, which only the mop reaches. The mop stays in hand for the skylight.

  void fruit03GetCheck() {
    if (!room().checkerUsingItem("mop01")) return;
    room().fruitGetSet(3);
    viewHoodCheck();
    scene().viewRoomAllCheck();
    scene().itemMopUsedCheck();
  }

  void viewHoodCheck() { scene().viewFruitVisibleCheck(zoom("fruit3_mc")); }

  // The cabinet, locked by the weather house's key: a quince behind its left door, the crank
  // behind its right.

  void cabinetUnlockCheck() {
    if (!consumeOrRefuse("key19")) return;
    viewCabinetCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewCabinetLeftOpenCheck();
  }

  void itemHandleCheck() {
    room().itemGetSet("handle09");
    viewCabinetRightOpenCheck();
  }

  void viewCabinetCloseCheck() { viewShut(zoom(), room().checkerUsedItem("key19")); }
  void viewCabinetLeftOpenCheck() { viewOpenOnFruit(zoom(), 4, "L"); }
  void viewCabinetRightOpenCheck() { viewOpenOnItem(zoom(), "handle09", "handle", "R"); }

  // The glass cupboard behind its four-digit lock, and the tin on its shelf.

  void closetInputViewCheck() { zoom("input_mc").setVisible(true); }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewClosetOpenCheck();
  }

  void viewClosetCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }

  void viewClosetOpenCheck() { viewOpenOnFruit(zoom(), 5); }

  // The frame and the house panel.

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewFrameCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrameCheck() { scene().viewFruitVisibleCheck(zoom("fruit6_mc")); }

  void viewPanelCheck() { scene().panelBtnSetting(zoom(), 4); }

  // The frog author: its writing box opens to four marks on the weather house's figure; then it
  // wants a basket for its pages, and trades the can opener for it.

  void frogInputViewCheck() { zoom("input_mc").setVisible(true); }

  void itemDollCheck() {
    room().itemGetSet("doll01");
    viewFrogAllCheck();
  }

  void frogBasketCheck() {
    if (!room().consume("basket01")) return;
    viewFrogAllCheck();
    soundPlaySet("se_unlock01");
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewFrogAllCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room27
