#include <cstdint>
#include <string>

#include "play/room_body.h"
#include "tests/support/pixels.h"
#include "tests/support/room_fixture.h"

namespace {

/// The dressing room: the third slot's chain of three, the seesaw's two halves, the window and
/// the wardrobe as their nested close-ups leave them, and the frog's colour lock.
struct DressingRoom : RoomFixture {
  DressingRoom() : RoomFixture(25) {}

  void SetUp() override { enterRoom(); }

  /// A close-up's camera: the square of the room's scene that fills the stage.
  struct Camera {
    double x, y, side;
  };

  /// The pixel on screen where `camera` shows the scene's point `x`, `y`.
  static std::pair<int, int> onScreen(Camera camera, double x, double y) {
    const double scale = 720 / camera.side;
    return {static_cast<int>((x - camera.x) * scale),
            static_cast<int>(kStageTop + (y - camera.y) * scale)};
  }

  std::string tapAt(Camera camera, double x, double y) {
    const auto [sx, sy] = onScreen(camera, x, y);
    return "tap " + std::to_string(sx) + " " + std::to_string(sy);
  }

  std::uint32_t pixelOf(Camera camera, double x, double y) {
    const auto [sx, sy] = onScreen(camera, x, y);
    return pixelAt(game->draw(), sx, sy);
  }

  /// A place's camera begins this far down the screen.
  static constexpr int kStageTop = 320;
  static constexpr Camera kSeesaw{290, 196, 112}, kFridge{504, 334, 124}, kCeiling{290, -8, 132};
};

// The slot shows the cap until it is used and the key is found, then the key until that is used
// and the grabber found, and the grabber from then on.
TEST_F(DressingRoom, TheThirdSlotHandsOnFromCapToKeyToGrabber) {
  struct Case {
    int crown, key, hand;
    const char* shown;
  };
  for (const Case& c :
       {Case{1, 0, 0, "crown01"}, Case{2, 0, 0, "crown01"}, Case{2, 1, 0, "key18"},
        Case{2, 2, 0, "key18"}, Case{2, 2, 1, "magic_hand"}, Case{2, 2, 2, "magic_hand"}}) {
    room().item_array["crown01"] = c.crown;
    room().item_array["key18"] = c.key;
    room().item_array["magic_hand"] = c.hand;
    room().menuDataCheck();
    EXPECT_EQ(room().menu_array[3], c.shown) << c.crown << c.key << c.hand;
  }
}

// Lifting the opened bottle out of the opener pops it, with no pick-up sound, and the second slot
// takes it at once, held and selectable.
TEST_F(DressingRoom, TheOpenedSodaTakesTheSecondSlotAtOnce) {
  give({"soda01_1"});
  play(R"(go p03_center; tap opener_btn; use soda01_1
          tap opener_soda_btn => se_object01 m2_btn=used
          tap soda_btn => se_bottle_open soda01_2=1 m2_btn=1 m2_btn.item_mc=soda01_2
          use soda01_2 => selected=2)");
}

// A press on the left half with the cap chosen only tips the plank, and the cap stays chosen; a
// press on the right half trips the box at once, in every view of the seesaw, and its release is
// silent.
TEST_F(DressingRoom, OnlyTheSeesawsRightHalfTakesTheCap) {
  room().item_array["spoon01"] = play::kUsed;
  give({"crown01"});
  play(R"(go p03_center; tap seesaw_btn => place_mc.zoom_mc=spoon; use crown01
          press seesaw_btn left => se_unlock01 place_mc.zoom_mc=push crown01=1 selected=3
          release => se_button01 place_mc.zoom_mc=spoon selected=3
          press seesaw_btn right => se_unlock01 crown01=2 selected=0 place_mc.zoom_mc=unlock
          release => silent place_mc.zoom_mc=unlock
          back => place_mc.main_mc=unlock main_mc.seesaw_mc=unlock
          back; go p05_table => place_mc.seesaw_mc=unlock)");
}

// Each entry from the wall shows the window shut; back from the stage lands on it open, and back
// from the playbill on the wardrobe shut.
TEST_F(DressingRoom, TheNestedCloseUpsReturnAsTheyLeave) {
  room().item_array["key18"] = play::kUsed;
  play(R"(go p02_left; tap window_btn => place_mc.zoom_mc=1
          tap window_open_btn => se_open01 place_mc.zoom_mc=fruit
          tap outside_btn => place_mc=outside
          back => place_mc=window place_mc.zoom_mc=fruit
          back => place_mc=main; tap window_btn => place_mc.zoom_mc=1
          back; back; go p04_right; tap frame_btn
          tap frame_G_open_btn => place_mc.zoom_mc=fruit
          tap hint_btn => place_mc=hint
          back => place_mc=frame place_mc.zoom_mc=1)");
}

// The locket's four gels each step through a blank and four colours, which the widget keeps
// when it is closed; once the lock is solved the locket opens on the spoon, and after it is taken
// on nothing, also when it is entered again.
TEST_F(DressingRoom, TheLocketOffersFiveValuesAndOpensOnWhatIsLeft) {
  play(R"(go p04_right; tap frog_btn; tap frog_input_btn => input_mc=shown
          tap c1_btn x5 => c1_btn.color_mc=1
          tap c1_btn x2 => c1_btn.color_mc=3
          tap close_btn => se_btn_cancel input_mc=hidden
          tap frog_input_btn => c1_btn.color_mc=3
          tap c2_btn x3; tap c3_btn x1; tap c4_btn x4
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock
          tap frog_open_btn => place_mc.zoom_mc=spoon
          tap spoon_btn => spoon01=1 place_mc.zoom_mc=empty
          back; tap frog_btn => place_mc.zoom_mc=unlock
          tap frog_open_btn => se_open01 place_mc.zoom_mc=empty)");
}

// The open box's key and papaya can be taken wherever the box is seen near: in the dressing
// table's view, in the seesaw's close-up and from the side table.
TEST_F(DressingRoom, TheOpenBoxGivesUpItsKeyAndPapayaInEveryNearView) {
  for (const char* way : {"go p03_center", "go p03_center; tap seesaw_btn", "go p05_table"}) {
    SCOPED_TRACE(way);
    enterRoom();
    room().item_array["spoon01"] = play::kUsed;
    room().item_array["crown01"] = play::kUsed;
    play(way);
    play(R"(tap key_btn => se_item_get key18=1 key_mc=hidden
            tap fruit3_btn => se_fruit_get fruit3_mc=hidden)");
    EXPECT_TRUE(room().checkerGetFruit(3));
  }
}

// Up close, a tap anywhere on the drawn papaya takes it: its middle, and near each of its ends.
TEST_F(DressingRoom, TheBoxsPapayaAnswersOverItsWholeShape) {
  const std::pair<double, double> spots[] = {
      {366, 282}, {357, 270}, {378, 271}, {358, 294}, {380, 296}};
  for (const auto& [x, y] : spots) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    enterRoom();
    room().item_array["spoon01"] = play::kUsed;
    room().item_array["crown01"] = play::kUsed;
    play("go p03_center; tap seesaw_btn => place_mc.zoom_mc=unlock");
    play(tapAt(kSeesaw, x, y) + " => se_fruit_get place_mc.fruit3_mc=hidden");
  }
}

// The cap stays caught in the opener's mouth while the opened bottle stands in it; lifted off,
// the bottle leaves it in the tin, where the opener's close-up, the dressing table and the
// overview all see it until it is taken.
TEST_F(DressingRoom, ThePoppedCapLiesInTheTinInEveryViewOfIt) {
  give({"soda01_1"});
  play(R"(go p03_center; tap opener_btn => place_mc.outlet_mc=1; use soda01_1
          tap opener_soda_btn => place_mc.zoom_mc=soda place_mc.outlet_mc=1
          tap soda_btn => se_bottle_open place_mc.zoom_mc=empty place_mc.outlet_mc=crown
          back => main_mc.outlet_mc=crown
          back => main_mc.outlet_mc=crown
          go p03_center; tap outlet_btn; tap crown_btn => crown01=1 place_mc.zoom_mc=empty
          back; tap opener_btn => place_mc.outlet_mc=empty
          back; back => main_mc.outlet_mc=empty)");
}

// The tin's close-up sees the opener's mouth: the bottle can be set in from there, which brings
// the opener's own close-up with the bottle standing in it and its cap caught in the mouth, as the
// tin's close-up then shows it too.
TEST_F(DressingRoom, TheBottleGoesIntoTheOpenerFromTheTinsCloseUp) {
  give({"soda01_1"});
  play(R"(go p03_center; tap outlet_btn => place_mc=outlet place_mc.opener_mc=1
          tap opener_soda_btn => silent soda01_1=1
          use soda01_1
          tap opener_soda_btn => se_object01 soda01_1=2 selected=0 place_mc=opener place_mc.zoom_mc=soda
          back => main_mc.opener_mc=soda
          tap outlet_btn => place_mc.opener_mc=soda
          back; tap opener_btn; tap soda_btn => se_bottle_open soda01_2=1)");
}

// From the side table the opener is as near as the open box beside it: the bottle goes in there,
// and comes off opened, with its cap in the tin, as the dressing table's view then shows.
TEST_F(DressingRoom, TheSideTableReachesTheOpenerBothWays) {
  give({"soda01_1"});
  play(R"(go p05_table; tap opener_btn => silent soda01_1=1 main_mc.opener_mc=1
          use soda01_1
          tap opener_btn => se_object01 soda01_1=2 selected=0 main_mc.opener_mc=soda
          tap opener_btn => se_bottle_open soda01_2=1 main_mc.opener_mc=empty
          tap opener_btn => silent soda01_2=1
          back; go p03_center => main_mc.outlet_mc=crown main_mc.opener_mc=empty)");
}

// The star key, once turned, stays in the window's lock, up close and from the wall, so that the
// turn shows before the next tap opens the window.
TEST_F(DressingRoom, TheTurnedStarKeyStaysInTheWindowsLock) {
  room().item_array["crown01"] = play::kUsed;
  give({"key18"});
  play(R"(go p02_left => main_mc.key_mc=hidden
          tap window_btn => place_mc.key_mc=hidden
          use key18; tap window_open_btn => se_unlock01 key18=2 place_mc.zoom_mc=1 place_mc.key_mc=shown
          tap window_open_btn => se_open01 place_mc.zoom_mc=fruit
          tap window_close_btn => place_mc.zoom_mc=1 place_mc.key_mc=shown
          back => main_mc.key_mc=shown)");
}

// Solved, the fridge's door springs off its latch at once: where the shut door's edge was, the
// dark of the open gap shows.
TEST_F(DressingRoom, TheSolvedFridgeStandsAjar) {
  play("go p04_right; tap cold_btn => place_mc.zoom_mc=1");
  const std::uint32_t shut = pixelOf(kFridge, 606, 380);
  play(R"(tap cold_input_btn; tap n1_btn x8; tap n2_btn x3; tap n3_btn x6; tap n4_btn x1
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock input_mc=absent)");
  const std::uint32_t sprung = pixelOf(kFridge, 606, 380);
  const auto brightness = [](std::uint32_t argb) {
    return ((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff);
  };
  EXPECT_GT(brightness(shut), 3 * 160U);
  EXPECT_LT(brightness(sprung), 3 * 90U);
}

// The grabber takes the papaya and its string bag, but the cleat they hung from stays on the
// batten.
TEST_F(DressingRoom, TheBattensCleatOutlastsTheNet) {
  room().item_array["crown01"] = play::kUsed;
  room().item_array["key18"] = play::kUsed;
  give({"magic_hand"});
  play("go p06_ceiling");
  const std::uint32_t before = pixelOf(kCeiling, 356, 29);
  play("use magic_hand; tap fruit7_btn => se_fruit_get fruit7_mc=hidden");
  EXPECT_EQ(pixelOf(kCeiling, 356, 29), before);
  EXPECT_NE(pixelOf(kCeiling, 356, 60), before);
}

}  // namespace
