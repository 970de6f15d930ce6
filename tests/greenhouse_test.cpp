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

}  // namespace
