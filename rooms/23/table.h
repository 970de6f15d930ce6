#pragma once

#include "play/hold_control.h"
#include "play/place_view.h"
#include "rooms/23/scene.h"

namespace room23 {

/// The stump table: the herbalist in its flowerpot, with its toadstools and their shadow board,
/// and the can.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    closeUp("frog_btn", &Table::viewFrogFullCheck);
    closeUp("canned_btn", &Table::viewCannedCheck);
    onZoomTap("frog_water_btn", &Table::frogWaterCheck);
    onZoomTap("frog_open_btn", &Table::frogOpenCheck);
    onZoomTap("parts_btn", &Table::itemPartsCheck);
    onZoomCan(7, &Table::viewCannedAllCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewColdCheck(main("cold_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  // The herbalist, wilted until watered; then it opens its satchel, and turns round with its
  // glow-worm lantern while held.

  void frogWaterCheck() {
    if (!room().consume("watering_can01")) return;
    viewFrogFullCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_drink01");
  }

  void frogOpenCheck() {
    room().frog_open_flag = true;
    viewFrogAllCheck();
    soundPlaySet("se_open02");
  }

  void itemPartsCheck() {
    room().itemGetSet("parts08");
    viewFrogAllCheck();
  }

  void frogTurnBtnPress() { zoom().show("turn"); }

  /// The hold is over at once; the picture turns him back to us over the rest of his state's
  /// frames, so that even a quick tap shows the lantern swing and the shadows flicker.
  void frogTurnBtnOut() {
    viewFrogCheck();
    zoom().playFrom(zoom().frame() + 1);
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }

  void viewFrogFullCheck() {
    viewFrogCheck();
    scene().viewColdCheck(zoom("cold_mc"));
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewWateringCanCheck(zoom("watering_can_mc"));
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
    if (zoom().frame() != 1) frog_turn.wire(zoom("frog_turn_btn"));
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  void viewCannedAllCheck() {
    viewCannedCheck();
    scene().viewRoomAllCheck();
  }

  play::HoldControl frog_turn{
      this, &Table::frogTurnBtnPress, &Table::frogTurnBtnOut, {.release_sound = "se_button01"}};
};

}  // namespace room23
