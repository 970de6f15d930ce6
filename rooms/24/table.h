/*
 * Handles the taps on the table; where a tap takes or uses an item, Room changes first and the
 * redraw follows. The strongbox opens in two steps, since its code only unlocks the door and the
 * door is then opened by itself. The crank inside goes on to LeftWall's grinder, and the dough
 * dish needs the scraper from RightWall's mark box.
 */
#pragma once

#include "play/place_view.h"
#include "rooms/24/scene.h"

namespace room24 {

/// The flour table: the can opener, the miller's strongbox and the crusted dough dish.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainTap("can_opener_btn", &Table::itemCanOpenerCheck);
    closeUp("box_btn", &Table::viewBoxCloseCheck);
    closeUp("dish_btn", &Table::viewDishCheck);
    onZoomTap("box_input_btn", &Table::boxInputViewCheck);
    onZoomDoor("box", play::kHinged, &Table::viewBoxOpenCheck, &Table::viewBoxCloseCheck);
    onZoomTap("handle_btn", &Table::itemHandleCheck);
    onZoomTap("fruit7_btn", &Table::fruit07GetCheck);
    onZoomTap("dish_scraper_btn", &Table::dishScraperCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewDishCheck(main("dish_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  // The strongbox, its four wheels on the widget.

  void boxInputViewCheck() { zoom("input_mc").setVisible(true); }

  // Redraws the close-up alone, as viewRoomAllCheck draws no strongbox.
  void inputKeta4ClearCheck() override {
    viewBoxCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemHandleCheck() {
    room().itemGetSet("handle08_1");
    viewBoxOpenCheck();
  }

  void fruit07GetCheck() {
    room().fruitGetSet(7);
    viewBoxOpenCheck();
  }

  // Also draws the close-up on entry, so the box is found shut even after its code is solved.
  void viewBoxCloseCheck() { viewShut(zoom(), room().keta4_pass_lock); }

  void viewBoxOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("handle_mc"), "handle08_1");
    scene().viewFruitVisibleCheck(zoom("fruit7_mc"));
  }

  // The dough dish, whose dried crust the scraper lifts.

  void dishScraperCheck() {
    // Without the scraper the tap does nothing. consume must come before the redraws, since the
    // dish is drawn by whether the scraper is used.
    if (!room().consume("scraper01")) return;
    viewDishCheck();
    scene().viewRoomAllCheck();
    soundPlaySet("se_scratch01");
  }

  void viewDishCheck() { scene().viewDishCheck(zoom()); }
};

}  // namespace room24
