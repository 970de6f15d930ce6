/*
 * Plays scripts in one room to check that a thing seen from several views changes in all the views
 * the script visits, and that locks, dials and the shared item slot keep their state. Each test
 * enters the room afresh, may be handed items directly, and then walks through views, checking
 * sounds, labels and visibility after each step. State that the scripts do not print, such as the
 * slot's item name, is read from the room object.
 */
#include "play/room_body.h"
#include "tests/support/game_fixture.h"

namespace {

/// The sleeper train: its locker and fridge, its night cabinet, its tree dials and slot 2.
struct Sleeper : GameFixture {
  // The options must be set before launch, which builds a new game from them. Calling this again
  // therefore gives an untouched room.
  void enterRoom() {
    options.cleared = 15;
    launch();
    play("start");
  }

  // Puts items straight into the room, which must have been entered. The recorded effects are
  // cleared so that the script's sound checks hear only its own taps.
  void give(std::initializer_list<const char*> items) {
    for (const char* item : items) game->room()->itemGetSet(item);
    game->audio.effects.clear();
  }

  play::RoomBody& room() { return *game->room(); }
};

TEST_F(Sleeper, TheMopShowsBehindTheLockersGlassOnEveryFrameExactlyUntilItIsTaken) {
  enterRoom();
  room().item_array["key10"] = play::kUsed;  // the locker already unlocked
  // The fridge and the locker share the label of place_mc.main_mc, so opening one replaces the
  // other's picture, while the mop is a view of its own and has to be checked at each label. Once
  // it is taken, the open locker shows "locker" in place of "mop".
  play(R"(go p04_right => place_mc.main_mc=1 place_mc.mop_mc=shown
          tap cold_open_btn => se_fridge_open place_mc.main_mc=milk place_mc.mop_mc=shown
          tap locker_open_btn => se_open01 place_mc.main_mc=mop place_mc.mop_mc=shown
          tap mop_btn => se_item_get place_mc.main_mc=locker place_mc.mop_mc=hidden
          => main_mc.mop_mc=hidden
          tap cold_open_btn => se_fridge_open place_mc.main_mc=milk place_mc.mop_mc=hidden
          tap locker_open_btn => se_open01 place_mc.main_mc=locker place_mc.mop_mc=hidden
          tap locker_close_btn => se_open01 place_mc.main_mc=1 place_mc.mop_mc=hidden
          back; go p04_right => place_mc.mop_mc=hidden)");
}

TEST_F(Sleeper, TheDoorsGlassShowsThePlumOnTheLedgeFromEveryDistanceUntilItIsTaken) {
  enterRoom();
  // The plum is drawn separately in main_mc and in place_mc. Taking it at the window must hide
  // both, including in views entered later.
  play(R"(go p02_left => main_mc.fruit1_mc=shown place_mc.fruit1_mc=shown
          tap door_btn => place_mc=door place_mc.fruit1_mc=shown
          back; tap window_btn => place_mc.fruit1_mc=shown
          tap window_open_btn; tap fruit1_btn => se_fruit_get main_mc.fruit1_mc=hidden
          back => place_mc.fruit1_mc=hidden
          tap door_btn => place_mc.fruit1_mc=hidden)");
}

TEST_F(Sleeper, ThePlumInTheOpenCanAnswersAllOverItsDrawnShape) {
  // The plum stands above the rim, about (360 222) with a radius of 112; the rim is at 330.
  struct Spot {
    double x, y;
  };
  // The spots lie 92 to 98 from the centre, near the top, left, right and bottom, so a tap area
  // smaller than the drawn plum would miss at least one.
  for (Spot spot : {Spot{360, 130}, Spot{265, 225}, Spot{455, 225}, Spot{360, 320}}) {
    SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
    // Taking the plum uses it up, so each spot needs a new game.
    enterRoom();
    give({"can_opener"});
    play(R"(go p03_center; tap shelf_open_btn; tap canned_btn
            use can_opener; tap canned_open_btn => se_canned_open place_mc.zoom_mc=fruit)");
    // A close-up's point lies 120 down the stage, under the room's bar.
    const display::Stage& stage = game->stage();
    // The script taps in surface pixels, so the point is mapped from the stage: the spot (360,
    // 130) is (360, 250) there.
    const display::Point pixel =
        stage.toSurface(stage.screen()).map(display::Point{spot.x, spot.y + 120.0});
    play("tap " + std::to_string(pixel.x) + " " + std::to_string(pixel.y) + " => se_fruit_get");
    EXPECT_TRUE(room().checkerGetFruit(5));
  }
}

TEST_F(Sleeper, TheCabinetsPlumIsInReachOnlyWhileTheCabinetStandsOpen) {
  enterRoom();
  // The plum can be seen through the shut cabinet, but its button exists only at the label "open".
  // Neither unlocking nor leaving and coming back may bring the button out, and closing returns to
  // "unlock", not to the locked label 1.
  play(R"(go p03_center => place_mc.fruit4_mc=shown
          tap cabinet_btn => place_mc.zoom_mc=1 place_mc.fruit4_mc=shown place_mc.fruit4_btn=absent
          tap cabinet_input_btn => input_mc=shown
          tap n1_btn; tap n2_btn x9; tap n3_btn x3; tap n4_btn x5
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock place_mc.fruit4_btn=absent
          back; tap cabinet_btn => place_mc.zoom_mc=unlock place_mc.fruit4_btn=absent
          tap cabinet_open_btn => se_open01 place_mc.zoom_mc=open place_mc.fruit4_btn=shown
          tap fruit4_btn => se_fruit_get place_mc.fruit4_mc=hidden
          tap cabinet_close1_btn => se_open01 place_mc.zoom_mc=unlock place_mc.fruit4_mc=hidden
          back => place_mc.fruit4_mc=hidden)");
}

TEST_F(Sleeper, TheTreeDialsStepDownChimeOnlyComingRoundAndKeepTheirTreesForTheVisit) {
  enterRoom();
  give({"tree01"});
  // Each dial starts at 4 and steps down, and the chime marks the step from 1 back to 4. The
  // solution 2, 4, 3, 1 therefore takes two, no, one and three taps. The first try at 4, 4, 4, 4
  // fails and leaves the dials as they are; the second is made after leaving the view, which shows
  // that the trees were kept.
  play(R"(go p02_left; tap device_btn => place_mc.zoom_mc=1
          tap device_tree_btn => silent tree01=1
          use tree01
          tap device_tree_btn => se_object01 tree01=2 place_mc.zoom_mc=input main_mc.device_mc=input
          => t1_mc=4 t2_mc=4 t3_mc=4 t4_mc=4
          tap t1_btn => silent t1_mc=3; tap t1_btn => silent t1_mc=2
          tap t1_btn => silent t1_mc=1; tap t1_btn => se_button01 t1_mc=4
          tap ok_btn => se_button01 place_mc.zoom_mc=input t1_mc=4
          tap t1_btn x2; tap t3_btn; tap t4_btn x3
          back => place_mc.device_mc=input device_mc.t1_mc=2 device_mc.t3_mc=3 device_mc.t4_mc=1
          back; go p02_left; tap device_btn => t1_mc=2 t2_mc=4 t3_mc=3 t4_mc=1
          tap ok_btn => se_unlock01 place_mc.zoom_mc=fruit main_mc.device_mc=fruit t1_mc=2
          => t1_btn=absent ok_btn=absent)");
}

TEST_F(Sleeper, SlotTwoShowsTheTurnedKeyUntilTheMopIsTakenAndThenTheMopForGood) {
  enterRoom();
  give({"key10"});
  play(R"(go p04_right; use key10
          tap locker_open_btn => se_unlock01 key10=2 selected=0 place_mc.main_mc=1 m2_btn=used)");
  // The key and the mop share slot 2. A spent key keeps the slot until the mop is picked up.
  EXPECT_EQ(room().menu_array[2], "key10");
  // Holding the mop is not enough: the tap on the plum stays silent until the mop is selected with
  // use.
  play(R"(tap locker_open_btn; tap mop_btn => se_item_get mop02=1 m2_btn=1; back
          go p06_ceiling; tap fruit7_btn => silent mop02=1 place_mc.fruit7_mc=shown
          use mop02; tap fruit7_btn => se_fruit_get mop02=2 selected=0 m2_btn=used)");
  EXPECT_EQ(room().menu_array[2], "mop02");
  EXPECT_TRUE(room().checkerGetFruit(7));
}

}  // namespace
