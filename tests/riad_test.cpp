#include <string>

#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The riad courtyard: how its brass box, the frog's caddy and the case answer a try.
struct Riad : RoomFixture {
  Riad() : RoomFixture(13) {}
  void SetUp() override { enterRoom(); }
};

// Both pads count every press on their row of lights, in silence; a wrong ninth tile lets every
// tile and light go at once, is refused aloud and blinks the lamp; the right nine open the pad.
TEST_F(Riad, EachPadCountsItsPressesAndShowsAMiss) {
  struct Pad {
    const char* name;
    const char* enter;
    const char* solution;
  };
  const Pad pads[] = {
      {"box", "go p02_left; tap device_btn", "p5 p9 p1 p7 p3 p6 p2 p8 p4"},
      {"cabinet",
       "go p04_right; tap cabinet_btn; use key06; tap glass_open_btn; tap glass_open_btn",
       "p6 p9 p1 p7 p4 p8 p3 p5 p2"},
  };
  give({"key06"});
  for (const Pad& pad : pads) {
    SCOPED_TRACE(pad.name);
    play(std::string(pad.enter) + " => zoom_mc.count_mc=1 zoom_mc.lamp_mc=1");
    for (int pressed = 1; pressed <= 8; ++pressed) {
      play("tap p" + std::to_string(pressed) +
           "_btn => silent zoom_mc.lamp_mc=1 zoom_mc.count_mc=" + std::to_string(pressed + 1));
    }
    play("tap p9_btn => se_button01 zoom_mc.count_mc=1 zoom_mc.lamp_mc=miss");
    for (const char* tile : {"zoom_mc.p1_btn", "zoom_mc.p8_btn", "zoom_mc.p9_btn"}) {
      EXPECT_EQ(view(tile).alpha(), 0) << tile;
    }
    play("tick 30 => silent zoom_mc.lamp_mc=13");
    const std::string solution = pad.solution;
    for (size_t at = 0; at < 21; at += 3) play("tap " + solution.substr(at, 2) + "_btn");
    play("tap " + solution.substr(21, 2) + "_btn => silent zoom_mc.count_mc=9");
    play("tap " + solution.substr(24, 2) + "_btn => se_unlock01 place_mc.zoom_mc=unlock");
    play("back; back");
  }
}

// While its windows are strapped shut, the caddy answers a tap on them as a locked thing does and
// offers no OK; the knob brings out the dials with their OK.
TEST_F(Riad, TheStrappedCaddyIsLockedUntilTheKnobIsIn) {
  give({"parts04"});
  play(R"(go p03_center; tap frog_btn => place_mc.zoom_mc=1 ok_btn=absent
          tap frog_lock_btn => se_lock01 place_mc.zoom_mc=1
          use parts04
          tap frog_parts_btn => se_object01 place_mc.zoom_mc=input ok_btn=shown frog_lock_btn=absent
          tap ok_btn => se_button01 place_mc.zoom_mc=input)");
}

// The drawers stand still as the case is entered. Pulling one, or pushing the one that is out,
// slides the drawer that was out home from where it stood, until its front is shut; a drawer that
// stayed shut does not stir.
TEST_F(Riad, TheDrawerThatWasOutSlidesHome) {
  play(R"(go p04_right; tap case_btn; tick 30 => drawer1_mc=1 drawer2_mc=1 drawer3_mc=1
          tap case_open1_btn => silent place_mc.zoom_mc=OP1 drawer1_mc=absent drawer2_mc=1
          tap case_open2_btn => silent place_mc.zoom_mc=fruit drawer1_mc=home drawer3_mc=1)");
  EXPECT_EQ(view("drawer1_mc").frame(), 2);
  play(R"(tick 30 => drawer1_mc=10
          tap case_open3_btn => silent place_mc.zoom_mc=OP3 drawer2_mc=home drawer1_mc=10
          tick 30 => drawer2_mc=10
          tap case_close3_btn => silent place_mc.zoom_mc=1 drawer3_mc=home drawer2_mc=10)");
}

}  // namespace
