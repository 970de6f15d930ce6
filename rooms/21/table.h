/*
 * Runs the sea chest in its close-up and keeps the neighbouring objects painted in the main view.
 * The chest opens in two steps: the lid, gated by key14, and then a button that leads on to fruit
 * 7. Taking the pliers or the fruit records it in the Room before repainting.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/21/scene.h"

namespace room21 {

/// The chart table: the glass-lidded sea chest, and beyond it the ladder, the jar and the locker.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    closeUp("box_btn", &Table::viewBoxCloseCheck);
    onZoomDoor("box", play::kHinged, &Table::viewBoxOpenCheck, &Table::viewBoxCloseCheck,
               play::DoorGate::key("key14"));
    onZoomTap("box_button_btn", &Table::boxButtonClick);
    onZoomTap("pliers_btn", &Table::itemPliersCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewLadderCheck(main("ladder_mc"));
    scene().viewJarCheck(main("jar_mc"));
    scene().viewCutleryCheck(main("cutlery_mc"));
    scene().viewPliersCheck(main("pliers_mc"));
  }

  void boxButtonClick() {
    viewBoxFullOpenCheck();
    soundPlaySet("se_open02");
  }

  void itemPliersCheck() {
    room().itemGetSet("pliers02");
    scene().viewPliersCheck(zoom("pliers_mc"));
    scene().viewRoomAllCheck();
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewBoxFullOpenCheck();
  }

  void viewBoxCloseCheck() {
    // The frame is chosen first, then the pliers are painted on it; they are painted with the lid
    // shut as well as open.
    zoom().show(1);
    scene().viewPliersCheck(zoom("pliers_mc"));
  }

  void viewBoxOpenCheck() {
    zoom().show("open");
    scene().viewPliersCheck(zoom("pliers_mc"));
  }

  // The two lid checks leave fruit 7 alone, so taking it must repaint through this one.
  void viewBoxFullOpenCheck() { viewOpenOnFruit(zoom(), 7); }
};

}  // namespace room21
