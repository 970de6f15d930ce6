#include "tests/support/room_fixture.h"

namespace {

/// The herbalist's hollow: the still's dials, which the room keeps and every view of the still
/// shows, the larder's lamp, and the herbalist, which turns round only while it is held. Its
/// walkthrough checks the order of the hints.
struct Hollow : RoomFixture {
  Hollow() : RoomFixture(23) {}
};

TEST_F(Hollow, TheStillsDialsKeepTheirTurnsAcrossAVisitAndStopOnceSolved) {
  enterRoom();
  give({"parts08"});
  play(R"(go p02_left; tap device_btn => place_mc.zoom_mc=1 place_mc.d1_btn=absent
          use parts08
          tap device_parts_btn => se_object01 parts08=2 selected=0 m2_btn=used place_mc.zoom_mc=input
          tap d1_btn x5 => silent place_mc.d1_mc=6; tap d1_btn => silent place_mc.d1_mc=1
          tap d1_btn x4; tap d3_btn x5 => place_mc.d1_mc=5 place_mc.d3_mc=6)");

  // Every view of the still shows its dials as they stand; leaving the wall drops the place, not
  // the entry.
  play(R"(back => place_mc.main_mc.device_mc=input place_mc.main_mc.device_mc.d1_mc=5
          back => main_mc.device_mc.d1_mc=5 main_mc.device_mc.d2_mc=1 main_mc.device_mc.d3_mc=6
          go p03_center; back; go p02_left
          tap device_btn => place_mc.zoom_mc=input place_mc.d1_mc=5 place_mc.d2_mc=1 place_mc.d3_mc=6
          tap ok_btn => se_button01 place_mc.zoom_mc=input place_mc.d1_mc=5 place_mc.d3_mc=6)");

  play(R"(tap d2_btn; tap d4_btn x2 => silent
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock main_mc.device_mc=unlock place_mc.ok_btn=absent
          tap d2_btn x3 => silent place_mc.d2_mc=2
          back; tap device_btn => place_mc.zoom_mc=unlock place_mc.d2_mc=2 place_mc.d4_mc=3)");
}

TEST_F(Hollow, EveryViewOfTheLarderShowsItsLampRedUntilTheCodeAndGreenAfter) {
  enterRoom();
  play(R"(go p04_right => place_mc.main_mc.cold_mc=1 main_mc.cold_mc=1
          tap cold_btn; tap cold_input_btn; tap n1_btn x7; tap n2_btn x2; tap n3_btn x5; tap n4_btn x4
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock main_mc.cold_mc=unlock
          tap cold_open_btn => place_mc.zoom_mc=fruit
          back => place_mc.main_mc.cold_mc=unlock; back
          go p05_table => place_mc.main_mc.cold_mc=unlock
          tap frog_btn => place_mc.zoom_mc.cold_mc=unlock; back; back
          go p03_center => place_mc.main_mc.cold_mc=unlock)");
}

TEST_F(Hollow, TheHerbalistTurnsRoundWhileHeldAndBackAsAPictureOnceLetGo) {
  enterRoom();
  give({"watering_can01"});
  play(R"(go p05_table; tap frog_btn => place_mc.zoom_mc=1 place_mc.frog_turn_btn=absent
          tap frog_water_btn => silent place_mc.zoom_mc=1
          use watering_can01; tap frog_water_btn => se_drink01 place_mc.zoom_mc=up main_mc.frog_mc=up)");

  // Held straight after the watering, with no way out and back in between.
  play(R"(press frog_turn_btn => silent place_mc.zoom_mc=turn
          release => se_button01 place_mc.zoom_mc=up
          press frog_turn_btn => silent place_mc.zoom_mc=turn
          move 650 300 => se_button01 place_mc.zoom_mc=up; release => silent place_mc.zoom_mc=up)");

  // Let go, he turns back to us over half a second of his state's label ("up" runs from 2 to 14):
  // a picture only, since the hold is over, and a press on the way turns him round again.
  play(R"(press frog_turn_btn; release => se_button01 place_mc.zoom_mc=3
          tick 6 => silent place_mc.zoom_mc=9; tick 6 => place_mc.zoom_mc=14; tick 4 => place_mc.zoom_mc=14
          tap frog_turn_btn; tick 2 => place_mc.zoom_mc=5
          press frog_turn_btn => silent place_mc.zoom_mc=turn; tick 8 => place_mc.zoom_mc=turn
          release => se_button01 place_mc.zoom_mc=up; tick 12 => place_mc.zoom_mc=14)");

  // The turn keeps the satchel as it was, and is wired again on every entry.
  play(R"(tap frog_open_btn => se_open02 place_mc.zoom_mc=parts
          press frog_turn_btn => place_mc.zoom_mc=turn place_mc.parts_btn=absent
          release => se_button01 place_mc.zoom_mc=parts; tick 12 => place_mc.zoom_mc=27
          back; tap frog_btn => place_mc.zoom_mc=parts
          tap frog_turn_btn => se_button01 place_mc.zoom_mc=parts main_mc.frog_mc=parts)");
}

}  // namespace
