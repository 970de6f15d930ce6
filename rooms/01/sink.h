#pragma once

#include "play/place_view.h"
#include "rooms/01/scene.h"

namespace room01 {

/// A cupboard with nothing to take, and a jar whose lid is stuck.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainTap("cupboard_open_btn", &Sink::cupboardOpenCheck);
    onMainTap("cupboard_close_btn", &Sink::cupboardCloseCheck);
    onMainTap("jar_btn", &Sink::moveJarSet);
    onZoomTap("lid_btn", &Sink::jarLidCheck);
    onZoomTap("fruit3_btn", &Sink::fruit03GetCheck);
  }

 private:
  void viewMainPlaceCheck() override { scene().viewJarCheck(main("jar_mc")); }

  void cupboardOpenCheck() {
    main().show("open");
    soundPlaySet("se_open01");
  }

  void cupboardCloseCheck() {
    main().show(1);
    soundPlaySet("se_open01");
  }

  // The jar.

  void moveJarSet() {
    systemZoomPlaceMoveSet("jar_btn");
    viewJarCheck();
  }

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
