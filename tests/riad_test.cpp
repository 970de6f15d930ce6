#include "play/room_body.h"
#include "tests/support/game_fixture.h"

namespace {

/// The riad courtyard: how its brass box, the frog's caddy and the case answer a try.
struct Riad : GameFixture {
  void SetUp() override {
    options.cleared = 12;
    launch();
    play("start");
  }
};

// Only a miss blinks the box's lamp: presses short of nine leave it steady, a wrong ninth lets
// every tile up, is refused aloud and blinks it once, and the right nine open the box.
TEST_F(Riad, TheBoxLampBlinksAtAMissAndOnlyThen) {
  play(R"(go p02_left; tap device_btn
          tap p1_btn; tap p2_btn; tap p3_btn; tap p4_btn; tap p5_btn; tap p6_btn; tap p7_btn
          tap p8_btn => silent zoom_mc.lamp_mc=1)");
  EXPECT_EQ(view("zoom_mc.p8_btn").alpha(), 1);
  play("tap p9_btn => se_button01 place_mc.zoom_mc=1 zoom_mc.lamp_mc=miss");
  for (const char* tile : {"zoom_mc.p1_btn", "zoom_mc.p8_btn", "zoom_mc.p9_btn"}) {
    EXPECT_EQ(view(tile).alpha(), 0) << tile;
  }
  play(R"(tick 30 => silent zoom_mc.lamp_mc=13
          tap p5_btn; tap p9_btn; tap p1_btn; tap p7_btn; tap p3_btn; tap p6_btn; tap p2_btn
          tap p8_btn => silent zoom_mc.lamp_mc=13
          tap p4_btn => se_unlock01 place_mc.zoom_mc=unlock zoom_mc.lamp_mc=absent)");
}

// The caddy offers no OK while its windows are strapped shut; it comes out with the dials.
TEST_F(Riad, TheCaddyOffersItsOkOnlyWithTheKnobIn) {
  game->room()->itemGetSet("parts04");
  play(R"(go p03_center; tap frog_btn => place_mc.zoom_mc=1 ok_btn=absent
          use parts04
          tap frog_parts_btn => se_object01 place_mc.zoom_mc=input ok_btn=shown
          tap ok_btn => se_button01 place_mc.zoom_mc=input)");
}

// Pulling a drawer out pushes home the one that was out, which slides in afresh; a drawer that
// stayed shut does not stir.
TEST_F(Riad, PullingADrawerPushesHomeOnlyTheOneThatWasOut) {
  play(R"(go p04_right; tap case_btn; tick 30 => drawer1_mc=9 drawer2_mc=9 drawer3_mc=9
          tap case_open1_btn => silent place_mc.zoom_mc=OP1 drawer1_mc=absent drawer2_mc=9
          tap case_open3_btn => silent place_mc.zoom_mc=OP3 drawer1_mc=1 drawer2_mc=9
          tick 30 => drawer1_mc=9
          tap case_close3_btn => silent place_mc.zoom_mc=1 drawer3_mc=1 drawer1_mc=9)");
}

}  // namespace
