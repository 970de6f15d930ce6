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

}  // namespace
