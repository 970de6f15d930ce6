#include "tests/support/room_fixture.h"

namespace {

/// The potter's shed: the clamp bar held by hand or propped, the spanner traded for the stick, the
/// glaze cabinet's dials over a visit, the banding wheel's turns, and the nested close-ups. Its
/// walkthrough checks the order of the hints.
struct PottersShed : RoomFixture {
  PottersShed() : RoomFixture(22) {}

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
          tap frog_lock_btn => se_button01 place_mc.zoom_mc=1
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

TEST_F(PottersShed, BackFromTheJarReturnsToTheBenchAndThenTheWall) {
  enterRoom();
  play(R"(go p04_right; tap shelf_btn => place_mc=shelf
          tap jar_btn => place_mc=jar place_mc.zoom_mc=1
          tap jar_key_btn => se_lock01
          back => place_mc=shelf place_mc.jar_mc=1; back => place_mc=main)");
}

}  // namespace
