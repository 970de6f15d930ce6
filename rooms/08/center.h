#pragma once

#include <string>

#include "play/hold_control.h"
#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/08/scene.h"

namespace room08 {

/// The chimney: the pecking bird on its mantel, the cabinet to its left and the seesaw to its
/// right.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    closeUp("bird_btn", &Center::birdInputReset, &Center::viewBirdCheck);
    closeUp("cabinet_btn", &Center::viewCabinetCloseCheck);
    closeUp("seesaw_btn", &Center::viewSeesawCheck);
    onZoomTap("knob_btn", &Center::itemKnobCheck);
    onZoomDoor("cabinet_U", play::kHinged, &Center::viewCabinetUpperCheck,
               &Center::viewCabinetCloseCheck);
    onZoomTap("cabinet_B_open_btn", &Center::cabinetBottomOpenCheck);
    onZoomTap("cabinet_B_close_btn", &Center::cabinetCloseCheck);
    onZoomTap("fruit2_btn", &Center::fruit02GetCheck);
    onZoomTap("wire_btn", &Center::seesawWireCheck);
    onZoomDoor("bottle", play::kSilent, "open", "cut");
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
    onZoomTap("drawer_L_lock_btn", &Center::lockedCheck);
    onZoomTap("drawer_R_lock_btn", &Center::lockedCheck);
    onZoomDoor("drawer_L", play::kSilent, &Center::viewDrawerLeftCheck, "unlock");
    onZoomDoor("drawer_R", play::kSilent, &Center::viewDrawerRightCheck, "unlock");
    onZoomTap("fruit4_btn", &Center::fruit04GetCheck);
    onZoomTap("key_btn", &Center::itemKeyCheck);
  }

 private:
  /// The lamp counts a lever's press when it is let go.
  static constexpr play::SequenceLock<Room> kLevers{.solution = &Room::bird_pass_array,
                                                    .solved = &Room::bird_pass_lock,
                                                    .lamp = "step_mc",
                                                    .solved_sound = "se_object01"};

  void viewMainPlaceCheck() override {
    viewCabinetKnobCheck(main("knob_mc"));
    scene().viewBirdCheck(main("bird_mc"));
    scene().viewSeesawCheck(main("seesaw_mc"));
  }

  // The bird, which gives the knob for nine presses of its levers.

  void birdInputReset() { bird_input_array.clear(); }

  void birdArwBtnPress(View& lever) {
    kLevers.record(bird_input_array, letterOf(lever));
    zoom("bird_mc").show(letterOf(lever) + std::string("_down"));
  }

  void birdArwBtnOut(View& lever) {
    zoom("bird_mc").show(letterOf(lever) + std::string("_up"));
    kLevers.judge(*this, zoom(), bird_input_array, &Center::viewBirdAllCheck);
  }

  static char letterOf(const View& lever) { return lever.name().front(); }

  void itemKnobCheck() {
    room().itemGetSet("knob01");
    viewBirdAllCheck();
  }

  void viewBirdCheck() {
    scene().viewBirdCheck(zoom());
    if (room().bird_pass_lock) return;
    for (const char* lever : {"L_btn", "R_btn"}) {
      bird_levers.wire(zoom(lever));
    }
  }

  void viewBirdAllCheck() {
    viewBirdCheck();
    scene().viewRoomAllCheck();
  }

  // The cabinet, whose bottom door has lost its knob.

  void cabinetBottomOpenCheck() {
    if (!unlockedBy("knob01", "se_object01")) return viewCabinetKnobCheck(zoom("knob_mc"));
    viewCabinetOpenCheck();
    soundPlaySet("se_open01");
  }

  void cabinetCloseCheck() {
    viewCabinetCloseCheck();
    soundPlaySet("se_open01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewCabinetOpenCheck();
  }

  void viewCabinetKnobCheck(View& view) { view.setVisible(room().checkerUsedItem("knob01")); }

  void viewCabinetCloseCheck() {
    zoom().show(1);
    viewCabinetKnobCheck(zoom("knob_mc"));
  }

  void viewCabinetUpperCheck() {
    zoom().show("U");
    viewCabinetKnobCheck(zoom("knob_mc"));
  }

  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 2, "B"); }

  // The seesaw. With its wire cut and its bottle emptied, it tips over and frees its drawers.

  void seesawWireCheck() {
    if (!room().consume("pliers01")) return;
    viewSeesawAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewSeesawAllCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewDrawerLeftCheck();
  }

  void itemKeyCheck() {
    room().itemGetSet("key04");
    viewDrawerRightCheck();
  }

  void viewSeesawCheck() { scene().viewSeesawCheck(zoom()); }

  void viewSeesawAllCheck() {
    viewSeesawCheck();
    scene().viewRoomAllCheck();
  }

  void viewDrawerLeftCheck() { viewOpenOnFruit(zoom(), 4, "L"); }
  void viewDrawerRightCheck() { viewOpenOnItem(zoom(), "key04", "key", "R"); }

  play::Code bird_input_array;
  /// The two levers, each of which poses the bird while it is held down.
  play::HoldControl bird_levers{this, &Center::birdArwBtnPress, &Center::birdArwBtnOut};
};

}  // namespace room08
