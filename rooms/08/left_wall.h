#pragma once

#include "play/place_view.h"
#include "rooms/08/scene.h"

namespace room08 {

/// The exit door, the cup on its coasters, and two pans on the stove.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("door_btn");
    closeUp("cup_btn");
    closeUp("pan_btn");
    onZoomTap("door_btn", &LeftWall::doorOpenCheck);
    onZoomTap("pan1_open_btn", &LeftWall::pan01OpenCheck);
    onZoomTap("pan2_open_btn", &LeftWall::pan02OpenCheck);
    onZoomTap("pan#_close_btn", &LeftWall::panCloseCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
  }

 private:
  // The pans: cherries in one, footprints in the other.

  void pan01OpenCheck() { viewPan01OpenCheck(); }
  void pan02OpenCheck() { zoom().show("pan2"); }
  void panCloseCheck() { zoom().show(1); }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewPan01OpenCheck();
  }

  void viewPan01OpenCheck() { viewOpenOnFruit(zoom(), 1, "pan1"); }
};

}  // namespace room08
