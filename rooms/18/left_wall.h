#pragma once

#include "play/place_view.h"
#include "rooms/18/scene.h"

namespace room18 {

/// The front door, the key on its hook, the can on the sill and the upturned kite basket.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onMainTap("key_btn", &LeftWall::itemKeyCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    closeUp("box_btn", &LeftWall::viewBoxDownCheck);
    onZoomCan(1, &LeftWall::viewCannedCheck);
    onZoomTap("box_up_btn", &LeftWall::viewBoxUpCheck);
    onZoomTap("box_down_btn", &LeftWall::viewBoxDownCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewKeyCheck(main("key_mc"));
    scene().viewCannedCheck(main("canned_mc"));
  }

  void itemKeyCheck() {
    room().itemGetSet("key12");
    viewMainPlaceAllCheck();
  }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The basket lies upside down, and lifts off whatever it covers.

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewBoxUpCheck();
  }

  void viewBoxUpCheck() { viewOpenOnFruit(zoom(), 2); }
  void viewBoxDownCheck() { zoom().show(1); }
};

}  // namespace room18
