#pragma once

#include "play/code_widget.h"
#include "rooms/10/scene.h"

namespace room10 {

/// The garden door, the head gardener with his locked seed box, the can and the planter.
class Door final : public play::Place<Scene> {
 public:
  Door() {
    closeUp("frog_btn", &Door::viewFrogCheck);
    closeUp("canned_btn", &Door::viewCannedCheck);
    closeUp("planter_btn", &Door::viewPlanterCheck);
    onMainTap("door_btn", &Door::doorOpenCheck);
    onZoomTap("frog_input_btn", &Door::frogInputViewCheck);
    onZoomTap("tip_btn", &Door::itemTipCheck);
    onZoomTap("fruit2_btn", &Door::fruit02GetCheck);
    onZoomCan(3, &Door::viewCannedCheck);
    onZoomTap("key_btn", &Door::itemKeyCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    viewFrogTipCheck(main("frog_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    viewPlanterKeyCheck(main("key_mc"));
  }

  // The frog.

  void frogInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewFrogAllCheck();
    soundPlaySet("se_unlock01");
  }

  void itemTipCheck() {
    room().itemGetSet("tip01");
    viewFrogCheck();
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewFrogAllCheck();
  }

  /// The arrowhead lies in the open box, which only a near look shows.
  void viewFrogTipCheck(View& frog) const {
    if (frog.label() != "fruit" && frog.label() != "empty") return;
    scene().viewItemVisibleCheck(frog.child("tip_mc"), "tip01");
  }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    viewFrogTipCheck(zoom());
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The planter, where a key hangs from a plant label.

  void itemKeyCheck() {
    room().itemGetSet("key05");
    viewPlanterCheck();
  }

  void viewPlanterKeyCheck(View& key) const { scene().viewItemVisibleCheck(key, "key05"); }

  void viewPlanterCheck() { viewPlanterKeyCheck(zoom("key_mc")); }
};

}  // namespace room10
