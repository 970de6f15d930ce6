#pragma once

#include "play/place_view.h"
#include "rooms/17/scene.h"

namespace room17 {

/// The work table: the capped jar, the paint case with its four-digit lock, and the stain.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    // The jar is within reach on the main view and beside the stain alike.
    onMainTap("jar_cap_btn", &Table::jarCapOpenerCheck);
    onMainTap("jar_open_btn", &Table::jarOpenCheck);
    onMainTap("fruit6_btn", &Table::fruit06GetCheck);
    onMainTap("fruit4_btn", &Table::fruit04GetCheck);
    onZoomTap("jar_cap_btn", &Table::jarCapOpenerCheck);
    onZoomTap("jar_open_btn", &Table::jarOpenCheck);
    onZoomTap("fruit6_btn", &Table::fruit06GetCheck);
    closeUp("case_btn", &Table::viewCaseCloseCheck);
    closeUp("stain_btn", &Table::viewStainCheck);
    onZoomTap("case_input_btn", &Table::caseInputViewCheck);
    onZoomDoor("case", play::kHinged, &Table::viewCaseOpenCheck, &Table::viewCaseCloseCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
    onZoomTap("stain_wipe_btn", &Table::stainWipeCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewTableCheck(main());
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewFruitVisibleCheck(main("fruit4_mc"));
  }

  // The jar: the palette knife prises off its paint-stuck cap, then its lid lifts.

  void jarCapOpenerCheck() {
    if (!room().consume("cap_opener01")) return;
    viewJarAllCheck();
    soundPlaySet("se_open02");
  }

  void jarOpenCheck() {
    room().advance("cap_opener01", 3);
    viewJarAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewJarAllCheck();
  }

  /// The view that shows the jar, then the overview.
  void viewJarAllCheck() {
    if (zoom_place_code.empty()) return viewMainPlaceAllCheck();
    viewStainCheck();
    scene().viewRoomAllCheck();
  }

  // The apricot on the chair by the door, within reach across the table.

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewMainPlaceAllCheck();
  }

  // The case.

  void caseInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewCaseCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewCaseOpenCheck();
  }

  void viewCaseCloseCheck() {
    viewShut(zoom(), room().keta4_pass_lock);
    scene().viewFrogCheck(zoom("frog_mc"));
    scene().viewCannedCheck(zoom("canned_mc"));
  }

  void viewCaseOpenCheck() { viewOpenOnFruit(zoom(), 7); }

  // The stain, which the kitchen paper wipes away.

  void stainWipeCheck() {
    if (!room().consume("paper02")) return;
    viewStainCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_wipe01");
  }

  void viewStainCheck() {
    scene().viewTableStainCheck(zoom());
    scene().viewTableJarCheck(zoom("jar_mc"));
  }
};

}  // namespace room17
