#include "tests/support/room_fixture.h"

namespace {

/// The painter's studio: what is within reach from more than one view, and what a solved or opened
/// thing shows from afar. Its walkthrough plays the locks and the order of the hints.
struct Studio : RoomFixture {
  Studio() : RoomFixture(17) {}
};

TEST_F(Studio, TheJarBesideTheStainTakesTheKnifeAndOpensThere) {
  enterRoom();
  give({"cap_opener01"});
  play(R"(go p05_table; tap stain_btn => place_mc=stain place_mc.jar_mc=1
          tap jar_cap_btn => silent cap_opener01=1 place_mc.jar_mc=1
          use cap_opener01
          tap jar_cap_btn => se_open02 cap_opener01=2 selected=0 place_mc.jar_mc=unlock main_mc.table_mc=unlock
          tap jar_open_btn => se_object01 cap_opener01=3 place_mc.jar_mc=fruit main_mc.table_mc=fruit
          tap fruit6_btn => se_fruit_get place_mc.jar_mc=empty main_mc.table_mc=empty
          back => place_mc=main place_mc.main_mc=empty)");
}

TEST_F(Studio, TheJarOpenedBesideTheStainShowsOpenFromTheTable) {
  enterRoom();
  give({"cap_opener01"});
  play(R"(go p05_table; tap stain_btn; use cap_opener01; tap jar_cap_btn => se_open02
          back => place_mc.main_mc=unlock
          tap jar_open_btn => se_object01 place_mc.main_mc=fruit
          tap stain_btn => place_mc.jar_mc=fruit)");
}

// The apricot on the chair shows from the overview, the door and across the table, and a tap on it
// or on the chair's seat takes it from either place; then no view shows it.
TEST_F(Studio, TheApricotOnTheChairIsTakenWhereverItIsWithinReach) {
  for (const char* tap : {"go p03_door; tap fruit4_btn", "go p03_door; tap 476 939",
                          "go p05_table; tap fruit4_btn", "go p05_table; tap 600 665"}) {
    SCOPED_TRACE(tap);
    enterRoom();
    play("go p05_table => place_mc.fruit4_mc=1; back => main_mc.fruit4_mc=1");
    play(std::string(tap) + " => se_fruit_get place_mc.fruit4_mc=hidden main_mc.fruit4_mc=hidden");
    play(
        "back; go p03_door => place_mc.fruit4_mc=hidden; back; go p05_table => "
        "place_mc.fruit4_mc=hidden");
  }
}

}  // namespace
