/*
 * Plays the behaviour that does not depend on a room's puzzles: zooming between places, the item
 * slots, the fruit counter, the code widget and the hints paid for with a video. Scripts press
 * buttons and count frames, and many checks sit on the exact frame at which a state changes. The
 * hint tests replace the advert service with a scripted one, whose answers and notices they send
 * by hand.
 */
#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

using testing::ElementsAre;

/// What all rooms share, seen in room 1.
struct Play : RoomFixture {
  Play() : RoomFixture(1) {}

  // Gives the fruits without tapping them and drops their sounds.
  void pickFruits(std::initializer_list<int> numbers) {
    for (const int number : numbers) room().fruitGetSet(number);
    game->audio.effects.clear();
  }
};

TEST_F(Play, TheStartCardCoversTheRoomAndEveryVisitIsFresh) {
  enterRoom();
  give({"mop01"});
  play(
      "tap open_btn; tap title_btn; tap play_btn; until start_btn => mop01=0 m2_btn=hidden "
      "music=off");
  EXPECT_FALSE(driver->player().canReach("p02_left"));
  play("tap start_btn => silent music=on card_mc=hidden");
}

TEST_F(Play, AZoomGrowsFromTheRegionsCentreInTenFramesEachWay) {
  enterRoom();
  // Measured before the press, while the overview still stands at rest.
  const display::Point centre = view("p03_sink").boundsIn(view("stage_mc")).centre();
  play("press p03_sink => se_zoom_in stage_mc=move; release; tick 3");
  const display::Pose pose = view("zoom_mc").pose();
  EXPECT_DOUBLE_EQ(pose.scale_x, 0.55);
  EXPECT_DOUBLE_EQ(pose.alpha, 0.2);
  // This offset keeps the region's centre in place as the picture grows: a centre at 200 is drawn
  // at 200 * 0.55 + 90 = 200. The centre is first cut to a whole number, so 200.6 counts as 200.
  EXPECT_DOUBLE_EQ(pose.x, static_cast<int>(centre.x) * (1 - 0.55));

  // 3 + 6 + 1 makes the ten frames: at the ninth the stage still moves, and at the tenth the
  // zoomed picture lies exactly over it.
  play("tick 6 => stage_mc=move; tick 1 => stage_mc=zoom");
  EXPECT_EQ(view("zoom_mc").toStage(), view("stage_mc").toStage());
  play("tap back_btn => silent; tick 9 => stage_mc=move; tick 1 => stage_mc=main place_mc=absent");
}

TEST_F(Play, AZoomInMayTurnToAnotherPlaceButNoZoomIsReversed) {
  enterRoom();
  // Taps take no frames. Turning to the other place does not restart the count, 2 + 3 + 5 = 10,
  // and a back during the zoom in is ignored. On the way out 6 + 4 = 10, and the last 20 frames
  // show that no press was kept for later.
  play(R"(tap p02_left; tick 2; tap p04_right => se_zoom_in zoom_mc=p04_right
          tick 3; tap back_btn; tick 5 => stage_mc=zoom
          tap back_btn; tick 6; tap p02_left => silent; tap back_btn; tick 4 => stage_mc=main
          tick 20 => stage_mc=main)");
}

TEST_F(Play, AZoomInSurvivesACloseUpAndASecondPressOnItsRegion) {
  enterRoom();
  play("tap p04_right; tick 1; tap oven_btn; tap p04_right; tick 9; back; back => stage_mc=main");
}

TEST_F(Play, TheDoorDoesNotOpenIntoAZoomOut) {
  enterRoom();
  give({"fruit_key"});
  play("go p02_left; use fruit_key; tap door_btn; tap back_btn; tick 1; tap door_btn => silent");
  // These 9 frames and the one before finish the zoom out. After that the unlocked door opens, and
  // a second tap while it does so has no effect.
  play(
      "tick 9; go p02_left; tap door_btn => se_door_open; tap door_btn => silent; tick 41 => "
      "stage_mc=ending");
}

TEST_F(Play, ASlotIsLitExactlyWhileItIsSelected) {
  enterRoom();
  give({"ice01", "mop01"});
  // The press alone selects, so sliding off before the release changes nothing. Tapping the
  // selected slot lets it go, and the last tap selects it again for the next step.
  play(R"(press m1_btn => se_item_menu selected=1 m1_btn.back_mc=select; move 0 0; release
          tap m2_btn => se_item_menu selected=2 m1_btn.back_mc=deselect
          tick 30 => m2_btn.back_mc=select
          tap m2_btn => silent selected=0 m2_btn.back_mc=deselect; tap m2_btn)");
  give({"glove01"});
  play("=> selected=2 m2_btn.back_mc=select");

  // The selection is cleared even though the retired ice01 was not the selected item. A tap on its
  // used slot then leaves mop01 selected.
  room().retire("ice01", 3);
  play(
      "=> selected=0 m2_btn.back_mc=deselect m1_btn=used; use mop01; tap m1_btn => silent "
      "selected=2");
  // At state 3 an item counts as got but not as used. The glove is held but not selected, so it
  // cannot be consumed.
  EXPECT_TRUE(room().checkerGetItem("ice01"));
  EXPECT_FALSE(room().checkerUsedItem("ice01"));
  EXPECT_FALSE(room().consume("glove01"));
}

TEST_F(Play, FruitsFillTheCounterFromTheLeftAndTheSeventhMakesTheKey) {
  enterRoom();
  play("move 300 700");
  const size_t children = room().children().size();
  pickFruits({7, 4});
  // The picture of a picked fruit is added as the last child and starts at the pointer.
  EXPECT_EQ(room().children().back()->toStage().map(display::Point{}), (display::Point{300, 500}));
  // The counter fills by number found, not by which fruit it is: 7 and 4 take the first two places
  // and the third stays empty. Both flying pictures are gone at the 25th frame.
  play("=> i2_mc=2 i3_mc=1; tick 24");
  EXPECT_EQ(room().children().size(), children + 2);
  play("tick 1");
  EXPECT_EQ(room().children().size(), children);

  pickFruits({1, 2, 3, 5, 6});
  // Counted from the seventh fruit, the sounds come at frames 33 and 86, and the key can be tapped
  // at 99, one frame after it was still absent.
  play(R"(tick 32 => silent; tick 1 => se_fruit_comp01; tick 53 => se_fruit_comp02
          tick 12 => fruit_key_btn=absent; tick 1
          tap fruit_key_btn => se_item_get fruit_key=1 selected=0 fruit_mc=hidden)");
}

TEST_F(Play, ACodeWidgetWrapsKeepsItsEntryAndCoversTheCloseUp) {
  enterRoom();
  // The digit has ten steps: from 1, thirteen taps lead to 14, which wraps to 4.
  play(
      "go p02_left; tap frog_btn; tap frog_input_btn; tap n2_btn x13 => silent n2_btn.number_mc=4");
  EXPECT_FALSE(driver->player().canReach("mop_btn"));
  play("tap input_mc.close_btn => se_btn_cancel input_mc=hidden; back; back");
  play("go p02_left; tap frog_btn => input_mc=hidden n2_btn.number_mc=4");
}

struct Hints : Play {
  // The adverts must be set before the launch, and the first video is answered on the title, so
  // the room starts with that answer already known.
  void enterRoom(bool video_ready) {
    options.adverts = &scripted;
    launchToTitle();
    scripted.startService();
    video.answer(video_ready);
    play("start");
  }

  ScriptedAdverts::Slot& video = scripted.video;
};

TEST_F(Hints, AHintIsPaidForOnceAndTheNextAnew) {
  enterRoom(true);
  play("tap hint_open_btn => se_btn_click01; tap watch_btn => alert_mc=playing");
  EXPECT_FALSE(driver->player().canReach("p02_left"));
  video.notices.rewarded();
  video.notices.closed();
  // The reward unlocks the hint, and opening it again goes straight to the hint without another
  // video.
  play(R"(=> se_event_unlock window_mc=hint_unlock content_mc=1
          tap content_mc.close_btn => se_btn_cancel
          tap hint_open_btn => se_btn_click01 window_mc=hint; tap content_mc.close_btn)");
  // An item and a fruit move the game on, so the hint now due has not been paid for and the offer
  // returns.
  give({"ice01"});
  pickFruits({4});
  play("tap hint_open_btn => alert_mc=1; tap cancel_btn => se_btn_cancel hint_mc=close");
}

TEST_F(Hints, TheButtonWaitsForAVideoAndAsksAgainAfterAFailure) {
  enterRoom(false);
  const int loads = video.loads;
  play("tick 500 => hint_mc=hidden");
  EXPECT_EQ(video.loads, loads);  // one is under way
  video.answer(false);
  play("tick 241");
  EXPECT_EQ(video.loads, loads + 1);
  video.answer(true);
  play("tick 241 => hint_mc=shown");
}

TEST_F(Hints, StayHiddenOnceAllFruitsAreFound) {
  enterRoom(false);
  pickFruits({1, 2, 3, 4, 5, 6, 7});
  video.answer(true);
  play("tick 500 => hint_mc=hidden");
}

TEST_F(Hints, WatchWaitsForAVideoThatIsStillLoading) {
  enterRoom(true);
  play("tap open_btn; tap music_btn; tap option_mc.close_btn; tap hint_open_btn; tap watch_btn");
  video.notices.closed();  // without its reward
  EXPECT_THAT(game->audio.music(), ElementsAre(0));
  // Without the reward the offer stays open. The next video is still loading, so watching waits
  // until the player closes the alert.
  play(
      "=> alert_mc=1; tap watch_btn; tick 60 => alert_mc=loading; tap alert_mc.close_btn => "
      "hint_mc=close");

  play("tap hint_open_btn; tap watch_btn");
  video.answer(false);
  // The failure is shown on the 15th frame after it.
  play("tick 14 => alert_mc=loading; tick 1 => alert_mc=error; tap error_close_btn");

  play("tap hint_open_btn; tap watch_btn");
  video.answer(true);
  play("tick 100 => alert_mc=playing");
  // The first and the last watch each showed a video; the one closed while loading and the one
  // that failed showed none.
  EXPECT_EQ(video.shows, 2);
}

TEST_F(Hints, AVideoThatOutlastsTheRoomFindsNoWindow) {
  enterRoom(true);
  play("tap hint_open_btn; tap watch_btn");
  // The room is left while the video runs, so its notices arrive with no hint window to open.
  content().show("title");
  video.notices.rewarded();
  video.notices.closed();
  play("=> silent screen=title");
}

}  // namespace
