#include "play/code_widget.h"
#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The observatory: the projector's stars, the moon pot's caps, the second slot's fork and gear,
/// the cooler and its dish, the mugs that are lifted while held, and the can opener. Its
/// walkthrough checks the order of the hints and the door.
struct Observatory : RoomFixture {
  Observatory() : RoomFixture(26) {}

  int starsLit() {
    int lit = 0;
    for (int star = 1; star <= 6; ++star) {
      if (view("place_mc.d" + std::to_string(star) + "_btn").alpha() > 0) ++lit;
    }
    return lit;
  }

  void enterProjectorWithItsGear() {
    room().item_array["fork01"] = 2;
    give({"parts10"});
    play(R"(go p03_right; tap device_btn; use parts10
            tap device_parts_btn => se_object01 parts10=2 place_mc.zoom_mc=input)");
  }
};

TEST_F(Observatory, EachStarCountsOnceAndAnAttemptEndsWithAMissOrWithLeaving) {
  enterRoom();
  enterProjectorWithItsGear();
  EXPECT_EQ(starsLit(), 0);
  play("tap d4_btn => silent place_mc.step_mc=2; tap d4_btn => silent place_mc.step_mc=2");
  EXPECT_EQ(starsLit(), 1);
  play("tap d1_btn; tap d5_btn => silent place_mc.step_mc=4");

  // Three stars kept over a visit would make the solution's fourth press its seventh.
  play("back; tap device_btn => place_mc.zoom_mc=input place_mc.step_mc=1");
  EXPECT_EQ(starsLit(), 0);
  play(R"(tap d1_btn; tap d2_btn; tap d3_btn; tap d4_btn; tap d5_btn
          tap d6_btn => se_button01 place_mc.zoom_mc=input place_mc.step_mc=1)");
  EXPECT_EQ(starsLit(), 0);
  play(R"(tap d4_btn; tap d1_btn; tap d5_btn; tap d2_btn; tap d6_btn
          tap d3_btn => se_unlock01 place_mc.zoom_mc=scissors main_mc.device_mc=scissors
          back => place_mc.device_mc=scissors)");
}

TEST_F(Observatory, TheCapsKeepTheirMoonsInEveryViewAndFreezeOnceSolved) {
  enterRoom();
  play(R"(go p04_table; tap pot_btn
          tap c2_btn x7 => silent place_mc.c2_btn=8 main_mc.pot_mc.c2_btn=8
          tap c2_btn => silent place_mc.c2_btn=1 main_mc.pot_mc.c2_btn=1
          tap c1_btn x4; tap c2_btn x2; tap c3_btn x6
          back => place_mc.pot_mc.c1_btn=5 place_mc.pot_mc.c3_btn=7
          tap pot_btn => place_mc.c1_btn=5 place_mc.c2_btn=3 place_mc.c3_btn=7
          tap ok_btn => se_unlock01 place_mc.zoom_mc=fork
          tap c3_btn => silent place_mc.c3_btn=7)");
  EXPECT_EQ(room().menu_array[2], "fork01");
}

TEST_F(Observatory, TheSecondSlotShowsTheUsedForkUntilTheGearIsTaken) {
  enterRoom();
  give({"fork01"});
  play(R"(go p03_right; tap box_btn; tap box_fork_btn => silent fork01=1
          use fork01; tap box_fork_btn => se_unlock01 fork01=2 m2_btn=used place_mc.zoom_mc=unlock)");
  EXPECT_EQ(room().menu_array[2], "fork01");
  play("tap parts_btn => se_item_get parts10=1 m2_btn=1 place_mc.parts_mc=hidden");
  EXPECT_EQ(room().menu_array[2], "parts10");
  play(R"(back; tap device_btn; use parts10
          tap device_parts_btn => se_object01 parts10=2 m2_btn=used)");
  EXPECT_EQ(room().menu_array[2], "parts10");
}

TEST_F(Observatory, TheCoolersPotGoesAtOnceAndItsDishShutsOnTheShelf) {
  enterRoom();
  dynamic_cast<play::Keta4Lock&>(room()).keta4_pass_lock = true;
  play(R"(go p03_right; tap cold_btn => place_mc.zoom_mc=unlock
          tap cold_open_btn => place_mc.zoom_mc=fruit1 place_mc.pot_mc=shown
          tap pot_btn => se_item_get pot03=1 place_mc.pot_mc=hidden
          tap fruit4_btn => place_mc.zoom_mc=dish place_mc.pot_mc=hidden
          tap dish_open_btn => silent place_mc.zoom_mc=fruit2
          tap dish_close_btn => silent place_mc.zoom_mc=dish place_mc.pot_mc=hidden
          back; tap cold_btn => place_mc.zoom_mc=unlock)");

  // The pot held but not chosen does nothing on the frog's pan.
  play(R"(back; back; go p02_left; tap frog_btn
          tap frog_pot_btn => silent pot03=1 place_mc.zoom_mc=1)");
}

TEST_F(Observatory, AMugIsLiftedWhileHeldAndLetGoIsSetDownSlowly) {
  enterRoom();
  play(R"(go p02_left; tap mug_btn
          press mug_S_btn => silent place_mc.mugs_mc=S; move 700 100 => silent place_mc.mugs_mc=Sdown
          tick 3)");
  const display::View& mugs = view("place_mc.mugs_mc");
  const int falling = mugs.frame();

  // Sliding off let the mug go; the release that follows must not lift or drop it again.
  play("release => silent place_mc.mugs_mc=Sdown");
  EXPECT_EQ(mugs.frame(), falling);

  // A tap leaves the mug hanging up, its figure in sight, for about two seconds (its first 48
  // frames), long enough to tap, wait and look; it is then set down in a third of a second, and
  // stays down.
  const int hung = mugs.symbol().findLabel("Gdown")->first + 47;
  play("tap mug_G_btn => silent place_mc.mugs_mc=Gdown; tick 46 => place_mc.mugs_mc=Gdown");
  EXPECT_TRUE(mugs.playing());
  EXPECT_LE(mugs.frame(), hung);
  play("tick 10 => silent place_mc.mugs_mc=Gdown");
  EXPECT_FALSE(mugs.playing());

  // A mug pressed while another is coming down is lifted at once.
  play(
      "tap mug_I_btn; tick 2; press mug_F_btn => silent place_mc.mugs_mc=F; release => "
      "place_mc.mugs_mc=Fdown");
  EXPECT_EQ(room().checkerHintNumberGet(), 1);
}

TEST_F(Observatory, EveryViewThatShowsTheMugsAnswersATapOnThem) {
  // From the overview and the west wall the figures would be too small to read, so a tap on the
  // mugs goes to their close-up; back from there leads out as from any close-up.
  for (const char* way : {"tap mug_btn", "go p02_left; tap mug_btn"}) {
    SCOPED_TRACE(way);
    enterRoom();
    play(std::string(way) + R"( => place_mc=mug place_mc.mugs_mc=1
        tick 12; back => place_mc=main; back; tick 12 => stage_mc=main)");
  }

  // Where the mugs are seen near, each lifts where it stands, held or tapped.
  for (const char* way : {"tap mug_btn", "tap cabinet_btn", "tap cabinet_btn; tap cabinet_open_btn",
                          "tap cabinet_btn; tap cabinet_open_btn; tap canned_btn; back"}) {
    SCOPED_TRACE(way);
    enterRoom();
    play(std::string("go p02_left; ") + way + R"(
        press mug_I_btn => silent place_mc.mugs_mc=I; release => silent place_mc.mugs_mc=Idown
        tap mug_F_btn => silent place_mc.mugs_mc=Fdown)");
  }

  // The cabinet below the mugs' close-up opens its own.
  enterRoom();
  play("go p02_left; tap mug_btn; tap move_cabinet_btn => place_mc=cabinet place_mc.mugs_mc=1");
}

TEST_F(Observatory, TheFruitByTheDoorLiesWhollyInViewAndIsTakenWhereItLies) {
  enterRoom();
  play("go p03_right");
  const display::Rect fruit = view("place_mc.fruit6_mc").boundsIn(level());
  // A drawing is cut at the edge of its view, so one cut off ends exactly there.
  EXPECT_LT(fruit.right(), view("stage_mc").boundsIn(level()).right());

  // Its middle lies before the foot of the door, and a finger there picks it up.
  driver->player().tap(view("place_mc.fruit6_btn").boundsIn(level()).centre());
  EXPECT_TRUE(room().checkerGetFruit(6));
}

TEST_F(Observatory, TheCanOpenerIsTakenInEitherViewThatShowsIt) {
  for (const char* place : {"p03_right", "p04_table"}) {
    SCOPED_TRACE(place);
    enterRoom();
    play(std::string("go ") + place + R"(
        tap can_opener_btn => se_item_get can_opener=1 place_mc.can_opener_mc=hidden)");
  }
}

TEST_F(Observatory, BackFromTheCanFindsTheCabinetOpenBesideTheFrog) {
  enterRoom();
  give({"can_opener"});
  room().item_array["pot03"] = 2;
  play(R"(go p02_left; tap cabinet_btn => place_mc.frog_mc=up; tap cabinet_open_btn
          tap canned_btn; use can_opener; tap canned_open_btn => se_canned_open
          back => place_mc=cabinet place_mc.zoom_mc=open place_mc.canned_mc=fruit place_mc.frog_mc=up)");
}

TEST_F(Observatory, TheStringRoundTheStarBoxIsTheHoistRopeAndCutsAsIt) {
  enterRoom();
  give({"scissors03"});
  room().item_array["pot03"] = 2;
  play("go p02_left; tap frog_btn => place_mc.zoom_mc=up");
  // The middle of the box on the frog's lap, in the close-up's art, which fills the stage.
  const display::Rect stage = view("stage_mc").boundsIn(level());
  const display::Point parcel{stage.x + (222 - 108) * stage.width / 255,
                              stage.y + (455 - 315) * stage.height / 255};

  // Without the scissors in hand the box stays tied.
  driver->player().tap(parcel);
  EXPECT_EQ(view("place_mc.zoom_mc").label(), "up");

  play("use scissors03");
  driver->player().tap(parcel);
  EXPECT_TRUE(room().checkerUsedItem("scissors03"));
  play("tick 1 => place_mc.zoom_mc=down main_mc.frog_mc=down");
}

}  // namespace
