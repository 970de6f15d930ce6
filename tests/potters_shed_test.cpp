#include <cstdint>
#include <string>

#include "tests/support/pixels.h"
#include "tests/support/room_fixture.h"

namespace {

/// The potter's shed: the clamp bar held by hand or propped, the spanner traded for the stick, the
/// glaze cabinet's dials over a visit, the banding wheel's turns, and the nested close-ups. Its
/// walkthrough checks the order of the hints.
struct PottersShed : RoomFixture {
  PottersShed() : RoomFixture(22) {}

  /// The colour of a screen pixel, as 0xRRGGBB.
  std::uint32_t colourAt(int x, int y) { return pixelAt(game->draw(), x, y) & 0xffffff; }

  static bool amber(std::uint32_t c) { return (c >> 16) > 0xd0 && (c & 0xff) < 0xa0; }
  /// The iron red of a brush stroke.
  static bool brushed(std::uint32_t c) {
    const int red = c >> 16, green = (c >> 8) & 0xff;
    return red > green + 0x30 && red < 0xc0;
  }

  /// At the box's six turns, the spindle in.
  void setUpTheWheel() {
    room().item_array["handle06"] = 2;  // the sideboard opened, which held the spindle
    give({"parts07"});
    play(
        "go p05_table; tap device_btn; use parts07; tap device_parts_btn => "
        "place_mc.zoom_mc=input");
  }

  /// At the freed clamp bar, the nut taken off with the spanner.
  void freeTheBar() {
    give({"wrench01"});
    play("go p04_right; tap frog_btn; use wrench01; tap frog_nut_btn => place_mc.zoom_mc=down");
  }
};

TEST_F(PottersShed, TheSpannerGivesTheStickAtOnceAndEveryViewOfTheFrogFollows) {
  enterRoom();
  give({"wrench01"});
  play(R"(go p04_right; tap frog_btn => place_mc.zoom_mc=1
          tap frog_nut_btn => silent wrench01=1
          tap frog_lock_btn => se_button01 place_mc.zoom_mc=1 place_mc.bar_mc=lift
          use wrench01
          tap frog_nut_btn => se_item_get se_object01 wrench01=2 stick02=1 selected=0 m1_btn=1
          back => place_mc.frog_mc=down; back => main_mc.frog_mc=down)");
  EXPECT_EQ(room().menu_array[1], "stick02");
}

TEST_F(PottersShed, TheBarStaysUpOnlyWhileHeldAndStoresNothing) {
  enterRoom();
  freeTheBar();
  play(R"(press frog_stick_btn => silent place_mc.frog_stick_btn=up
          release => se_button01 place_mc.frog_stick_btn=1 place_mc.zoom_mc=down stick02=1
          press frog_stick_btn => place_mc.frog_stick_btn=up
          move 700 60 => se_button01 place_mc.frog_stick_btn=1; release => silent)");
  // Drawn again, the bar is wired again; the second wiring must not count a hold twice.
  play(R"(back; tap frog_btn => place_mc.zoom_mc=down
          press frog_stick_btn; release => se_button01 place_mc.zoom_mc=down main_mc.frog_mc=down)");
}

TEST_F(PottersShed, TheStickPropsTheBarForGoodAndOpensTheWayIntoTheCrock) {
  enterRoom();
  freeTheBar();
  play(R"(use stick02
          press frog_stick_btn => se_object01 stick02=2 selected=0 place_mc.zoom_mc=up main_mc.frog_mc=up
          release => silent
          tap hole_btn => place_mc=hole place_mc.zoom_mc=up
          back => place_mc=frog place_mc.zoom_mc=up; back => place_mc=main)");
}

TEST_F(PottersShed, TheDialsKeepTheirValuesOverTheVisitAndStopOnceSolved) {
  enterRoom();
  play(
      R"(go p02_left; tap dial_btn => place_mc.d1_btn=8 place_mc.d2_btn=2 place_mc.d3_btn=6 place_mc.d4_btn=4
          tap d1_btn => silent place_mc.d1_btn=1; tap d1_btn => place_mc.d1_btn=2
          tap ok_btn => se_button01 place_mc.zoom_mc=1 place_mc.miss_mc=miss
          back; back; go p03_center; back; go p02_left
          tap dial_btn => place_mc.d1_btn=2 place_mc.d2_btn=2)");
  play(R"(tap d1_btn; tap d2_btn x4; tap d3_btn x3; tap d4_btn x3
          tap ok_btn => se_unlock01 place_mc.zoom_mc=handle
          tap d2_btn => silent place_mc.d2_btn=6)");
}

TEST_F(PottersShed, TheStickShowsUnderTheNutUntilTheSpannerTakesBoth) {
  enterRoom();
  give({"wrench01"});
  play("go p04_right; tap frog_btn => place_mc.zoom_mc=1");
  const std::uint32_t fork = colourAt(302, 799);  // the fork, left of the nut
  play("use wrench01; tap frog_nut_btn => place_mc.zoom_mc=down stick02=1");
  EXPECT_NE(colourAt(302, 799), fork);
}

TEST_F(PottersShed, TheCanOpensFromItsLidAsFromItsBody) {
  for (const char* at : {"360 537", "360 781"}) {  // the lid, the body
    SCOPED_TRACE(at);
    enterRoom();
    give({"can_opener"});
    play(std::string("go p04_right; tap canned_btn; tap ") + at + " => silent" +
         "; use can_opener; tap " + at + " => se_canned_open place_mc.zoom_mc=fruit");
  }
}

TEST_F(PottersShed, TheWheelBeforeItsSpindleAnswersAsShutAtItsDrawerAndBothKeys) {
  enterRoom();
  play("go p05_table; tap 390 571 => place_mc.zoom_mc=1");  // the coil pot leads to the wheel
  for (const char* at : {"98 621", "333 621", "240 728"}) {
    SCOPED_TRACE(at);
    play(std::string("tap ") + at + " => se_lock01 place_mc.zoom_mc=1");
  }
}

TEST_F(PottersShed, TheWheelForgetsItsTurnsWhenLeftOrMissed) {
  enterRoom();
  room().item_array["handle06"] = 2;  // the sideboard opened, which held the spindle
  give({"parts07"});
  play(R"(go p05_table; tap device_btn => place_mc.zoom_mc=1
          tap device_lock_btn => se_lock01; tap device_parts_btn => silent parts07=1
          use parts07; tap device_parts_btn => se_object01 place_mc.zoom_mc=input place_mc.lamp_mc=1
          tap L_btn; tap R_btn; tap L_btn; tap L_btn; tap R_btn => silent place_mc.lamp_mc=6
          back; tap device_btn => place_mc.zoom_mc=input place_mc.lamp_mc=1
          tap L_btn; tap R_btn; tap L_btn; tap L_btn; tap R_btn => place_mc.lamp_mc=6
          tap L_btn => se_button01 place_mc.lamp_mc=1 place_mc.zoom_mc=input
          tap L_btn; tap R_btn; tap L_btn; tap L_btn; tap R_btn
          tap R_btn => se_unlock01 place_mc.zoom_mc=fruit main_mc.device_mc=fruit)");
}

TEST_F(PottersShed, TheDrawerStaysOutWithTheHandleWhenTheFruitIsTaken) {
  enterRoom();
  setUpTheWheel();
  play(R"(tap L_btn; tap R_btn; tap L_btn; tap L_btn; tap R_btn; tap R_btn => place_mc.zoom_mc=fruit
          tap fruit7_btn => se_fruit_get place_mc.zoom_mc=handle main_mc.device_mc=close
          tap handle_btn => se_item_get handle07=1 place_mc.zoom_mc=empty
          back; tap device_btn => place_mc.zoom_mc=close)");
}

TEST_F(PottersShed, TheLampsStayLitAndTheDialsShowTheirWaysOnceSolved) {
  enterRoom();
  setUpTheWheel();
  // The lamps' column on screen, the first of the six at the foot and the last at the top.
  EXPECT_FALSE(amber(colourAt(348, 822)));
  play(
      "tap L_btn; tap R_btn; tap L_btn; tap L_btn; tap R_btn; tap R_btn => place_mc.zoom_mc=fruit");
  for (const int y : {822, 708}) EXPECT_TRUE(amber(colourAt(348, y))) << y;
  play("tap fruit7_btn; tap handle_btn; tap device_close_btn => place_mc.zoom_mc=close");
  for (const int y : {822, 708}) EXPECT_TRUE(amber(colourAt(348, y))) << y;

  // Seen from the wall, the first dial points right, the way the vase's stroke runs; until it is
  // solved the glare on its glass hides its stroke.
  play("back; back; go p02_left => main_mc.dial_mc=1");
  EXPECT_FALSE(brushed(colourAt(350, 770)));
  play(R"(tap dial_btn; tap d1_btn x3; tap d2_btn x4; tap d3_btn x3; tap d4_btn x3
          tap ok_btn => se_unlock01; back => main_mc.dial_mc=empty)");
  EXPECT_TRUE(brushed(colourAt(350, 770)));
}

TEST_F(PottersShed, TheDoorsCloseUpShowsTheFloorBesideTheFrameAndNoBrick) {
  enterRoom();
  play("go p04_right; tap door_btn => place_mc=door");
  EXPECT_EQ(colourAt(455, 958), 0x8d5a3eU);  // just right of the frame, low down
}

TEST_F(PottersShed, BackFromTheJarReturnsToTheBenchAndThenTheWall) {
  enterRoom();
  play(R"(go p04_right; tap shelf_btn => place_mc=shelf
          tap jar_btn => place_mc=jar place_mc.zoom_mc=1
          tap jar_key_btn => se_lock01
          back => place_mc=shelf place_mc.jar_mc=1; back => place_mc=main)");
}

}  // namespace
