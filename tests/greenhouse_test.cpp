#include <cstdint>

#include "tests/support/pixels.h"
#include "tests/support/room_fixture.h"

namespace {

/// The greenhouse: what the frog's seed box shows once it is emptied. Its walkthrough plays the
/// locks and the order of the hints.
struct Greenhouse : RoomFixture {
  Greenhouse() : RoomFixture(10) {}

  /// The colour of a screen pixel, as 0xRRGGBB.
  std::uint32_t colourAt(int x, int y) { return pixelAt(game->draw(), x, y) & 0xffffff; }
};

TEST_F(Greenhouse, TheArrowheadTakesItsShadeWithItOutOfTheBox) {
  enterRoom();
  play(R"(go p03_door; tap frog_btn; tap frog_input_btn
          tap n1_btn x9; tap n2_btn x2; tap n3_btn x4; tap n4_btn x6
          tap ok_btn => se_unlock01 place_mc.zoom_mc=fruit
          tap tip_btn => se_item_get tip_mc=hidden
          tap fruit2_btn => place_mc.zoom_mc=empty; tick 30)");
  // Where the arrowhead lay, the box floor is as bare as beside it, where the orange lay.
  EXPECT_EQ(colourAt(420, 662), colourAt(320, 662));
  play("back => main_mc.frog_mc=empty main_mc.frog_mc.tip_mc=hidden");
}

// The opener lies on the table's corner in sight of the overview, clear of the fronds, until the
// table view takes it.
TEST_F(Greenhouse, TheCanOpenerShowsInTheOverviewUntilTheTableTakesIt) {
  enterRoom();
  play(R"(tick 1 => main_mc.can_opener_mc=shown
          go p05_table; tap can_opener_btn => se_item_get can_opener=1 can_opener_mc=hidden
          back => main_mc.can_opener_mc=hidden)");
}

// The can by the frog is within reach of the table view too: the opener opens it there, and the
// door's view finds it open and emptied.
TEST_F(Greenhouse, TheCanOpensFromTheTableView) {
  enterRoom();
  give({"can_opener"});
  play(R"(go p05_table; tap canned_open_btn => silent can_opener=1 canned_mc=1
          use can_opener
          tap canned_open_btn => se_canned_open can_opener=2 canned_mc=fruit
          tap fruit3_btn => se_fruit_get canned_mc=empty
          back; go p03_door => main_mc.canned_mc=empty)");
}

// The ice chest, the drawer and the cabinet stay as they are left: open, each is drawn open by
// its own close-up when next entered, by the close-ups beside it, the wall and the overview; shut
// again, by all of them shut. The vane holds still while the drawer is out.
TEST_F(Greenhouse, WhatStandsOpenIsShownOpenInEveryViewOfIt) {
  enterRoom();
  give({"key05", "tip01"});
  play(R"(go p04_right; tap cold_btn; use key05; tap cold_open_btn
          tap cold_open_btn => se_fridge_open place_mc.zoom_mc=fruit
          back => place_mc.main_mc.cold_mc=fruit
          tap cold_btn => place_mc.zoom_mc=fruit; tap fruit5_btn => place_mc.zoom_mc=empty; back
          tap device_btn; tap device_turn_btn x2
          tap drawer_open_btn => se_open01 place_mc.zoom_mc=fruit
          tap device_turn_btn => se_lock01 device_mc=3
          back => place_mc.main_mc.drawer_mc=fruit place_mc.main_mc.cold_mc=empty
          tap device_btn => place_mc.zoom_mc=fruit; back
          tap cabinet_btn; use tip01; tap tip_set_btn
          tap cabinet_open_btn => se_open01 place_mc.zoom_mc=fruit place_mc.zoom_mc.cold_mc=empty
          back => place_mc.main_mc.cabinet_mc=fruit
          tap cold_btn => place_mc.zoom_mc.cabinet_mc=fruit
          back; back => main_mc.cabinet_mc=fruit main_mc.cold_mc=empty main_mc.drawer_mc=fruit
          go p05_table => place_mc.main_mc.cold_mc=empty; back
          go p04_right; tap cold_btn; tap cold_close_btn => se_fridge_close place_mc.zoom_mc=1
          back => place_mc.main_mc.cold_mc=1; tap device_btn; tap drawer_close_btn
          back => place_mc.main_mc.drawer_mc=1; tap cabinet_btn => place_mc.zoom_mc=fruit
          tap cabinet_close_btn => place_mc.zoom_mc=unlock
          back; back => main_mc.cabinet_mc=unlock main_mc.cold_mc=1 main_mc.drawer_mc=1)");
}

}  // namespace
