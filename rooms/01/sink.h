#pragma once

#include "play/place_view.h"
#include "rooms/01/scene.h"

namespace room01 {

/// A cupboard with nothing to take, and a jar whose lid is stuck.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainDoor("cupboard", play::kHinged, "open");
    closeUp("jar_btn", &Sink::viewJarCheck);
    onZoomTap("lid_btn", &Sink::jarLidCheck);
    onZoomTap("fruit3_btn", &Sink::fruit03GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewJarCheck(main("jar_mc")); }

  // The jar.

  void jarLidCheck() {
    if (!room().consume("glove01")) return;
    soundPlaySet("se_object01");
    viewJarAllCheck();
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewJarAllCheck();
  }

  void viewJarCheck() { scene().viewJarCheck(zoom()); }

  void viewJarAllCheck() {
    viewJarCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room01
