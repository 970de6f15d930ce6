#include "tests/support/room_fixture.h"

namespace {

/// The painter's studio: the jar, which is within reach from the stain's close-up as from the
/// table. Its walkthrough plays the locks and the order of the hints.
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

}  // namespace
