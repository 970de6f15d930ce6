/*
 * Drives room 27 with short scripts, in which the part before => acts and the part after it is
 * checked against labels, frames, items and sounds. Most tests go straight in with enterRoom() and
 * hand over the items a puzzle needs; those that cross the title or an ending set options.cleared
 * and then call launch(). State carries over from one play() call to the next within a test, so
 * loops step back out before another pass. The flap tests also compare drawn colours through
 * pixelOn(), since a label alone does not prove that the art is in sight.
 */
#include <cstdint>
#include <regex>
#include <string>

#include "display/view.h"
#include "tests/support/pixels.h"
#include "tests/support/room_fixture.h"
#include "tools/driver.h"

namespace {

/// The writing tower, the last room: the way in from room 26, its escape into the final ending,
/// the mop that serves two steps in either order, the word box's two stages, and the drum and
/// flaps whose art must hold their buttons through an animation. Its walkthrough plays the rest.
struct WritingTower : RoomFixture {
  WritingTower() : RoomFixture(27) {}

  /// The screen's colour at the middle of what `path` names.
  std::uint32_t pixelOn(const std::string& path) {
    // The point is taken in stage coordinates and cut to whole pixels, and only y needs moving
    // down. A point at 300, 150 on the stage is read at 300, 350 on the screen.
    const display::Point point = driver->player().pointOn(path);
    constexpr int kStageTop = 200;  // where the stage begins on a 720 x 1280 screen
    return pixelAt(game->draw(), static_cast<int>(point.x), static_cast<int>(point.y) + kStageTop);
  }
};

TEST_F(WritingTower, TheEscapeEndsTheGameAndTheEndingLeadsBackToTheTitle) {
  // The option is set before launch(), which starts the game from it: with 26 rooms cleared, play
  // begins in the 27th.
  options.cleared = 26;
  launch();
  play("start => music=on");
  // Setting the key's state by hand skips the whole puzzle chain. The first tap below only brings
  // the door into view; the second opens it.
  room().item_array["fruit_key"] = 2;
  play(R"(go p02_left; tap door_btn => place_mc=door
          tap door_btn => se_door_open prev_btn=hidden place_mc.zoom_mc=escape
          tick 15 => se_ending music=off
          tick 26 => stage_mc=ending escaped_mc=shown)");
  EXPECT_EQ(content().complete_number, 27);

  play(R"(until back_btn; tap back_btn => se_door_close screen=title image_mc=27
          tap rooms_btn)");
  // Three pages of nine slots make the 27 rooms. The same nine button names serve on all the
  // pages, so the failure message has to give the page too.
  for (int page = 1; page <= 3; ++page) {
    for (int slot = 1; slot <= 9; ++slot) {
      const std::string name = display::numbered("r", slot, "_btn");
      EXPECT_EQ(view(name).label(), "clear") << "page " << page << ", " << name;
    }
    // The third page is the last to be looked at, so nothing is tapped after it.
    if (page < 3) play("tap next_btn");
  }
}

TEST_F(WritingTower, TheObservatorysEndingLeadsIntoTheTower) {
  options.cleared = 25;
  launch();
  play("start");
  // The ending is shown by hand instead of playing room 26 through, so the test covers only the
  // passage from that ending into the next room.
  view("stage_mc").show("ending");
  play(R"(until ending_mc.play_btn; tap ending_mc.play_btn => se_start_chime screen=out_play
          tick 30 => screen=change; tick 1 => screen=in_play play_mc=27
          until start_btn; tap start_btn => music=on)");
  EXPECT_EQ(room().room_number, 27);
}

TEST_F(WritingTower, TheMopServesTheHoodAndTheSkylightInEitherOrderAndThenRetires) {
  // Both scripts begin and end at the overview, which is what lets them run in either order. The
  // hood is a close-up on a wall and needs two steps back; the skylight needs one.
  const std::string hood = R"(go p03_right; tap hood_btn
      tap fruit3_btn => se_fruit_get place_mc.fruit3_mc=hidden; back; back)";
  const std::string skylight =
      "go p05_skylight; tap skylight_clean_btn => se_wipe01 place_mc.main_mc=hint; back";
  for (const auto& [first, second] : {std::pair{hood, skylight}, std::pair{skylight, hood}}) {
    // Each order enters the room afresh with a new mop, so the second pass does not start from a
    // used one.
    enterRoom();
    give({"mop01"});
    play("use mop01");
    play(first);
    // A script that opens with => only checks. After one job the mop must still be held and
    // chosen, because the next script does not choose it again.
    play("=> mop01=1 selected=1 m1_btn=1");
    play(second);
    play("=> mop01=2 selected=0 m1_btn=used hint=4");
  }
}

TEST_F(WritingTower, TheGrimySkylightShowsOverheadAndItsDappledLightOnTheDeskUntilWiped) {
  enterRoom();
  give({"mop01"});
  // The same grime is drawn in the overview and on two walls, as separate views. The overview's
  // copy is checked while the skylight is still open, so it must change at the wipe and not on the
  // way back.
  play(R"(=> main_mc.skylight_mc=shown
          go p04_table => place_mc.skylight_mc=shown; back
          go p02_left => place_mc.skylight_mc=shown; back
          use mop01; go p05_skylight; tap skylight_clean_btn => main_mc.skylight_mc=hidden; back
          go p04_table => place_mc.skylight_mc=hidden; back
          go p02_left => place_mc.skylight_mc=hidden)");
}

TEST_F(WritingTower, WithoutTheMopTheHoodAndTheSkylightTakeNothing) {
  enterRoom();
  // The mop is held but never chosen with "use", and holding it must not be enough.
  give({"mop01"});
  play(R"(go p03_right; tap hood_btn; tap fruit3_btn => silent place_mc.fruit3_mc=shown
          back; back; go p05_skylight
          tap skylight_clean_btn => silent place_mc.main_mc=1 mop01=1)");
}

TEST_F(WritingTower, TheWordBoxTakesASecondWordOnlyAfterItsQuinceAndNoThird) {
  enterRoom();
  // The dials start at 1 and move on by one a tap, so the first word stands at 2, 3, 7, 7, 5.
  // Taking the quince sets them back to 1. The second entry reaches 5, 4, 7, 6, 6 and is refused
  // with its dials left alone, so a single tap on the last, from 6 to 7, completes it.
  play(R"(go p02_left; tap word_btn
          tap w1_btn; tap w2_btn x2; tap w3_btn x6; tap w4_btn x6; tap w5_btn x4
          tap word_ok_btn => se_unlock01 place_mc.zoom_mc=fruit
          tap w2_btn => silent place_mc.w2_btn=3
          tap fruit1_btn => se_fruit_get place_mc.zoom_mc=input place_mc.w2_btn=1 place_mc.w5_btn=1
          tap w1_btn x4; tap w2_btn x3; tap w3_btn x6; tap w4_btn x5; tap w5_btn x5
          tap word_ok_btn => se_button01 place_mc.zoom_mc=input place_mc.w5_btn=6
          tap w5_btn; tap word_ok_btn => se_unlock01 place_mc.zoom_mc=basket
          tap w5_btn => silent place_mc.w5_btn=7 place_mc.word_ok_btn=absent)");
}

TEST_F(WritingTower, TheDrumKeepsItsSignpostsAndLampsThroughEachTurn) {
  enterRoom();
  give({"handle09"});
  // A turn lasts 22 ticks and is looked at halfway, at 11, and at its end. The lamp moves on at
  // the tap, from 1 to 2, and must not fall back when the drum returns to "input".
  play(R"(go p04_table; tap turn_btn; use handle09; tap turn_handle_btn => place_mc.lamp_mc=1
          tap turn_R_btn => prev_btn=hidden place_mc.turn_L_btn=hidden place_mc.lamp_mc=2
          tick 11 => place_mc.zoom_mc=R place_mc.lamp_mc=2
          tick 11 => prev_btn=shown place_mc.zoom_mc=input place_mc.turn_L_btn=shown place_mc.lamp_mc=2
          tap turn_L_btn; tick 22 => place_mc.lamp_mc=3)");
}

TEST_F(WritingTower, AFlapTappedAndLetGoStaysUpOnItsPrintForAboutTwoSecondsThenFalls) {
  enterRoom();
  for (const char* place : {"p02_left", "p03_right"}) {
    play(std::string("go ") + place + "; tap panel_btn");
    const std::uint32_t shut = pixelOn("hint1_btn");
    play("press hint1_btn");
    const std::uint32_t held = pixelOn("hint1_btn");
    // If the press changed nothing at this pixel, the later comparisons would pass without proving
    // anything, so the test stops here.
    ASSERT_NE(held, shut) << place;
    // Sixty ticks let the flaps finish falling, so the tap below starts from a shut one.
    play("release; press hint2_btn; release; tick 60");

    // Twelve ticks are half a second. The checks fall 12, 44 and 56 ticks after the tap: still up
    // at 44, shut by 56.
    play("tap hint1_btn; tick 12");
    EXPECT_EQ(pixelOn("hint1_btn"), held) << place << ", half a second after the tap";
    play("tick 32");
    EXPECT_EQ(pixelOn("hint1_btn"), held) << place << ", nearly two seconds after the tap";
    play("tick 12");
    EXPECT_EQ(pixelOn("hint1_btn"), shut) << place;
    play("back; back");
  }
}

TEST_F(WritingTower, ADragThatStartsOnAFlapsTabLiftsTheFlapAndLeavesItsPrintInSight) {
  enterRoom();
  for (const char* place : {"p02_left", "p03_right"}) {
    play(std::string("go ") + place + "; tap panel_btn");
    const std::uint32_t shut = pixelOn("hint1_btn");
    // The tab hangs below the flap's card, at the bottom middle of what a finger can press.
    const display::Rect flap = view("hint1_btn").boundsIn(game->stage().root());
    const display::Point tab{flap.x + flap.width / 2, flap.bottom() - 6};
    driver->player().press(tab);
    play("=> place_mc.hint1_btn=hint");
    const std::uint32_t held = pixelOn("hint1_btn");
    ASSERT_NE(held, shut) << place;

    // Dragged up and off the panel, the flap lets go, and stays up a while on its print.
    driver->player().move({tab.x, flap.y - 40});
    play("=> place_mc.hint1_btn=hide; release => place_mc.hint1_btn=hide; tick 12");
    EXPECT_EQ(pixelOn("hint1_btn"), held) << place;
    play("tick 60; back; back");
  }
}

TEST_F(WritingTower, TheHousePanelSeenAtTheEdgeOfTheCupboardAndTheFrogGoesToItsFlapsOnATap) {
  enterRoom();
  for (const char* close_up : {"closet_btn", "frog_btn"}) {
    play(std::string("go p03_right; tap ") + close_up + R"(
        tap move_panel_btn => place_mc=panel; press hint1_btn => place_mc.hint1_btn=hint
        release; back; back)");
  }
}

TEST_F(WritingTower, AFlapLetGoFallsShutAndStaysShut) {
  enterRoom();
  for (const char* place : {"p02_left", "p03_right"}) {
    // The fall ends on frame 58 and rests there; 60 ticks are enough to reach it and to show that
    // it does not begin again.
    play(std::string("go ") + place + R"(; tap panel_btn
        press hint2_btn => silent place_mc.hint2_btn=hint; release => place_mc.hint2_btn=hide
        tick 60 => place_mc.hint2_btn=58; back; back)");
  }
}

TEST_F(WritingTower, TheWeekBoardShowsTheSameWeatherInTheCloseUpTheWallAndTheOverview) {
  enterRoom();
  give({"doll01"});
  // Two taps take the third day from 1 to 3. Its neighbours are checked as well, so that a change
  // which spills over to another day is caught.
  play(R"(go p02_left; tap doll_btn; use doll01; tap doll_set_btn
          tap d3_btn x2 => silent place_mc.d3_mc=3 main_mc.doll_mc.d3_mc=3 main_mc.doll_mc.d4_mc=1
          back => place_mc.doll_mc.d3_mc=3 place_mc.doll_mc.d2_mc=1)");
  EXPECT_EQ(view("main_mc.doll_mc.d3_mc").frame(), 3);
}

TEST_F(WritingTower, AWrongWalkBlinksTheLampsRedAndIsHeardAndTheNextWalkStartsAfresh) {
  enterRoom();
  give({"handle09"});
  // The end of the fifth turn brings the refusal. Nine ticks later the lamp clip is still
  // blinking, at frame 16, yet the buttons answer, and the next turn shows lamp 2, as a first turn
  // does.
  play(R"(go p04_table; tap turn_btn; use handle09; tap turn_handle_btn
          tap turn_R_btn; tick 22; tap turn_R_btn; tick 22; tap turn_R_btn; tick 22
          tap turn_R_btn; tick 22; tap turn_R_btn
          tick 22 => se_button01 place_mc.zoom_mc=input place_mc.lamp_mc=miss
          tick 9 => place_mc.lamp_mc=16 place_mc.turn_L_btn=shown
          tap turn_L_btn => place_mc.lamp_mc=2)");
}

TEST_F(WritingTower, ATapAnywhereOnTheDoorInTheLeftWallGoesToIt) {
  enterRoom();
  // The arch's top, the frame beside the leaf and the foot of the leaf, in screen pixels.
  for (const char* point : {"625 383", "588 600", "700 600", "625 870"}) {
    // Tapping raw pixels tests the area that answers, which a tap by name would not. They include
    // the 200 pixels above the stage, so 383 is 183 down the picture.
    play(std::string("go p02_left; tap ") + point + " => place_mc=door; back; back");
  }
}

TEST_F(WritingTower, OnceUnlockedTheCabinetKeepsItsKeyAndTheCupboardItsLitPlateInEveryView) {
  enterRoom();
  room().item_array["doll01"] = 2;  // set back in the weather house, whose key it brought
  give({"key19"});
  // The two locks are opened one after the other, with the second still checked as hidden after
  // the first, so neither may light the other's art.
  play(R"(=> main_mc.cabinet_mc=hidden main_mc.closet_mc=hidden
          go p03_right => place_mc.cabinet_mc=hidden place_mc.closet_mc=hidden
          tap cabinet_btn; use key19
          tap cabinet_unlock_btn => se_unlock01 main_mc.cabinet_mc=shown main_mc.closet_mc=hidden
          tap cabinet_L_open_btn; back => place_mc.cabinet_mc=shown place_mc.closet_mc=hidden
          tap closet_btn; tap closet_input_btn
          tap n1_btn x5; tap n2_btn x2; tap n3_btn x8; tap n4_btn x3
          tap ok_btn => se_unlock01 main_mc.closet_mc=shown
          back => place_mc.closet_mc=shown place_mc.cabinet_mc=shown)");
}

TEST_F(WritingTower, EveryPickUpOnTheWayLiesInsideThePictureAndClearOfTheWayBack) {
  options.cleared = 26;
  launch();
  // Only a line that begins with the pick-up's own tap matches, and the group captures the
  // button's name.
  const std::regex pick_up(R"(^tap (\S+).*=>.*se_(item|fruit)_get)");
  int checked = 0;
  for (const std::string& line : tools::walkthroughOf(27)) {
    std::smatch found;
    // The walkthrough starts outside the room, where there is no room object yet. The button is
    // measured before its line is played, while the item still lies there.
    if (std::regex_search(line, found, pick_up) && game->room()) {
      const std::string button = found[1];
      const bool in_close_up = view("place_mc").label() != "main";
      const display::Rect back =
          view(in_close_up ? "place_mc.prev_btn" : "place_mc.back_btn").boundsIn(level());
      const display::Rect stage = view("stage_mc").boundsIn(level());
      const display::Rect hit = view(button).boundsIn(level());
      EXPECT_TRUE(hit.intersected(back).empty()) << button;
      EXPECT_GE(hit.y, stage.y) << button;
      EXPECT_LE(hit.bottom(), stage.y + 720) << button;
      ++checked;
    }
    // The line is played without its trailing remark; with no # in it, find() gives npos and the
    // whole line is kept.
    play(line.substr(0, line.find('#')));
  }
  // The count guards the loop itself: a changed script or pattern that matched too little would
  // otherwise pass unnoticed.
  EXPECT_EQ(checked, 14);  // seven fruits, six items and the fruit key
}

}  // namespace
