#pragma once

#include "play/dial_lock.h"
#include "play/place_view.h"
#include "rooms/12/scene.h"

namespace room12 {

/// The booth table: the mug, and the frog waitress with her three-symbol dial.
class Table final : public play::Place<Scene> {
 public:
  static constexpr int WORD_MAX = 3;

  Table() {
    onMainTap("mug_btn", &Table::itemMugCheck);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    closeUp("frog_btn", &Table::viewFrogCheck);
    onZoomTap("w#_btn", &Table::frogWordBtnClick);
    onZoomTap("ok_btn", &Table::frogOkBtnClick);
    onZoomTap("fruit5_btn", &Table::fruit05GetCheck);
    onZoomTap("mug_set_btn", &Table::frogMugSetCheck);
    onZoomTap("mug_get_btn", &Table::itemFrogMugCheck);
  }

 private:
  /// The frog's dial: the first code gives fruit 5, and the second, once the frog has her cocoa,
  /// opens her.
  static constexpr play::StagedDialLock<Room> kFrog{
      .dials = {.prefix = "w", .lowest = 1, .highest = WORD_MAX},
      .entry = &Room::frog_input_array,
      .solutions = &Room::frog_pass_array,
      .stage = &Room::frog_device_lock};

  void viewMainPlaceCheck() override {
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewCabinetCheck(main("cabinet_mc"));
    scene().viewCocoaMachineCheck(main("machine_mc"));
    scene().viewMugCheck(main("mug_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewTableLegFruitCheck(main("fruit6_mc"));
    viewFrogWordCheck(main("frog_mc"));
  }

  void itemMugCheck() {
    room().itemGetSet("mug01");
    viewMainPlaceAllCheck();
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewMainPlaceAllCheck();
  }

  // The frog.

  void frogWordBtnClick(View& dial) { kFrog.turn(*this, dial); }
  void frogOkBtnClick() { kFrog.confirm(*this, &Table::viewFrogAllCheck); }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewFrogAllCheck();
  }

  void frogMugSetCheck() {
    if (room().consume("mug02")) {
      viewFrogAllCheck();
      soundPlaySet("se_object01");
    } else if (room().consume("mug01", Room::kMugOnFrog)) {
      viewFrogAllCheck();
      soundPlaySet("se_open02");
    }
  }

  void itemFrogMugCheck() {
    room().itemGetSet("mug01");
    viewFrogAllCheck();
  }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    scene().viewCanOpenerCheck(zoom("can_opener_mc"));
    scene().viewCabinetCheck(zoom("cabinet_mc"));
    viewFrogWordCheck(zoom());
    // As she opens, the close-up sees fruit 6 roll out of her box and off the table.
    if (View* fruit = zoom().find("fruit6_mc")) scene().viewTableLegFruitCheck(*fruit);
    if (View* ok = zoom().find("ok_btn")) ok->makeSingleTarget();
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  /// The dial, where `frog` shows it: at the start, and again with the cocoa.
  void viewFrogWordCheck(View& frog) const {
    if (frog.find("w1_btn")) kFrog.show(frog);
  }
};

}  // namespace room12
