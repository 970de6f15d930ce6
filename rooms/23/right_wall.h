#pragma once

#include "play/place_view.h"
#include "rooms/23/scene.h"

namespace room23 {

/// The round door out, and the cold larder dug into the wall beside it.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    onMainTap("door_btn", &RightWall::doorOpenCheck);
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    onZoomTap("cold_input_btn", &RightWall::coldInputViewCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck,
               &RightWall::viewColdCloseCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewColdCheck(main("cold_mc")); }

  void coldInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewColdCloseCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_unlock01");
  }

  /// Nothing outside the larder shows the berry inside it.
  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewColdOpenCheck();
  }

  void viewColdCloseCheck() { viewShut(zoom(), room().keta4_pass_lock); }
  void viewColdOpenCheck() { viewOpenOnFruit(zoom(), 6); }
};

}  // namespace room23
