#pragma once

#include "play/place_view.h"
#include "rooms/15/scene.h"

namespace room15 {

/// The table: a cake that only the cake server lifts, and a glass jar with a four-digit lid.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    closeUp("cake_btn", &Table::viewCakeCloseCheck);
    closeUp("jar_btn", &Table::viewJarCloseCheck);
    onZoomTap("cake_up_btn", &Table::cakeUpCheck);
    onZoomTap("cake_down_btn", &Table::cakeDownCheck);
    onZoomTap("parts_btn", &Table::itemPartsCheck);
    onZoomTap("jar_input_btn", &Table::jarInputViewCheck);
    onZoomDoor("jar", play::kSilent, &Table::viewJarOpenCheck, &Table::viewJarCloseCheck);
    onZoomTap("key_btn", &Table::itemKeyCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewFruitVisibleCheck(main("fruit7_mc")); }

  // The cake, and the cog under it, whose teeth show past its rim. The server lifts it as often as
  // asked, and is done with once the cog is taken.

  void cakeUpCheck() {
    if (!room().checkerUsingItem("server01")) return;
    viewCakeUpCheck();
    soundPlaySet("se_open02");
  }

  void cakeDownCheck() { viewCakeCloseCheck(); }

  void itemPartsCheck() {
    room().retire("server01");
    room().itemGetSet("parts05");
    viewCakeUpCheck();
  }

  void viewCakeCloseCheck() {
    zoom().show(1);
    scene().viewItemVisibleCheck(zoom("parts_mc"), "parts05");
  }

  void viewCakeUpCheck() { zoom().show(room().checkerGetItem("parts05") ? "empty" : "parts"); }

  // The jar, which holds the cabinet's key and a pineapple.

  void jarInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewJarCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemKeyCheck() {
    room().itemGetSet("key09");
    viewJarOpenCheck();
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewJarOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewJarCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewFruitVisibleCheck(zoom("fruit7_mc"));
  }

  void viewJarOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("key_mc"), "key09");
    scene().viewFruitVisibleCheck(zoom("fruit7_mc"));
  }
};

}  // namespace room15
