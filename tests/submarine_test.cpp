#include "play/code_widget.h"
#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The submarine: the ladder's grips, the second slot's part and key, the locker's drawers and the
/// exit door once it opens. Its walkthrough checks the order of the hints.
struct Submarine : RoomFixture {
  Submarine() : RoomFixture(21) {}

  static constexpr const char* kGrips[] = {"L1", "L2", "L3", "L4", "R1", "R2", "R3", "R4"};

  int gripsShown() {
    int shown = 0;
    for (const char* grip : kGrips) {
      if (view(std::string("place_mc.") + grip + "_btn").alpha() > 0) ++shown;
    }
    return shown;
  }
};

TEST_F(Submarine, TheLadderCountsEachGripOnceAndForgetsAnEntryWhenLeft) {
  enterRoom();
  play("go p02_left; tap ladder_btn => place_mc.zoom_mc=1");
  EXPECT_EQ(gripsShown(), 0);
  play("tap R1_btn => silent; tap R1_btn => silent");
  EXPECT_EQ(gripsShown(), 1);
  play("tap L1_btn; tap L2_btn; tap R3_btn; tap R2_btn => silent");
  EXPECT_EQ(gripsShown(), 5);

  // Five presses kept over a visit would make the solution's eighth press a miss at the third.
  play("back; tap ladder_btn => place_mc.zoom_mc=1");
  EXPECT_EQ(gripsShown(), 0);
  play(R"(tap R1_btn; tap L1_btn; tap L2_btn; tap R3_btn; tap R2_btn; tap L3_btn; tap R4_btn
          tap L4_btn => se_button01 place_mc.zoom_mc=1)");
  EXPECT_EQ(gripsShown(), 0);
  play(R"(tap R1_btn; tap L1_btn; tap L2_btn; tap R3_btn; tap R2_btn; tap L3_btn; tap L4_btn
          tap R4_btn => se_unlock01 place_mc.zoom_mc=ladder main_mc.ladder_mc=ladder
          back => place_mc.main_mc=ladder; back; go p04_table => place_mc.ladder_mc=ladder)");
}

TEST_F(Submarine, TheLadderStandsBesideTheCaptainWhoIsReachedOnceItIsDown) {
  enterRoom();
  give({"pliers02"});
  play(R"(go p02_left; tap ladder_btn => place_mc.zoom_mc=1 place_mc.zoom_mc.frog_mc=1
          tap R1_btn; tap L1_btn; tap L2_btn; tap R3_btn; tap R2_btn; tap L3_btn; tap L4_btn
          tap R4_btn => se_unlock01 place_mc.zoom_mc=ladder
          tap move_frog_btn => place_mc=frog; use pliers02; tap frog_wire_btn => se_object01
          tap frog_open_btn; tap fruit1_btn => se_fruit_get
          back => place_mc.main_mc.frog_mc=unlock place_mc.main_mc.frog_mc.fruit1_mc=hidden)");
}

TEST_F(Submarine, TheLoweredLadderLeadsToTheCaptainFromWhereverItIsTapped) {
  enterRoom();
  // The taps at pixels fall on the ladder's rails below the grips, in its close-up and from afar.
  play(R"(go p02_left; tap ladder_btn
          tap R1_btn; tap L1_btn; tap L2_btn; tap R3_btn; tap R2_btn; tap L3_btn; tap L4_btn
          tap R4_btn => se_unlock01 place_mc.zoom_mc=ladder
          tap 497 880 => place_mc=frog
          back => place_mc=main place_mc.main_mc=ladder
          tap 590 818 => place_mc=frog
          back; tap frog_btn => place_mc=frog)");
}

TEST_F(Submarine, TheSecondSlotShowsThePartAsUsedUntilTheKeyIsTaken) {
  enterRoom();
  give({"parts06"});
  play(R"(go p02_left; tap kit_btn; use parts06
          tap kit_parts_btn => se_object01 parts06=2 selected=0 m2_btn=used place_mc.zoom_mc=key)");
  EXPECT_EQ(room().menu_array[2], "parts06");
  play("tap key_btn => se_item_get key14=1 m2_btn=1 place_mc.zoom_mc=empty");
  EXPECT_EQ(room().menu_array[2], "key14");
  play(R"(back; back; go p04_table; tap box_btn; use key14
          tap box_open_btn => se_unlock01 key14=2 m2_btn=used place_mc.zoom_mc=1)");
  EXPECT_EQ(room().menu_array[2], "key14");
}

TEST_F(Submarine, BackFromTheLockerDrawersFindsTheLockerShut) {
  enterRoom();
  play(R"(go p02_left; tap shelf_R_btn; tap drawer_R_btn; tap drawer_R_open2_btn
          back => place_mc=shelf_R place_mc.zoom_mc=1)");
  dynamic_cast<play::Keta4Lock&>(room()).keta4_pass_lock = true;
  play(R"(back; tap shelf_R_btn => place_mc.zoom_mc=unlock
          tap shelf_open_btn => se_open01 place_mc.zoom_mc=open
          tap drawer_R_btn => place_mc=drawer_R place_mc.zoom_mc=1
          back => place_mc=shelf_R place_mc.zoom_mc=unlock place_mc.kit_mc=1)");
}

TEST_F(Submarine, TheLockerDrawersAreReachedFromEveryViewThatShowsThem) {
  enterRoom();
  // From afar, from the locker and from the exit door, a tap on the drawers leads to them, and
  // back from there finds the locker.
  play(R"(go p02_left; tap drawer_R_btn => silent place_mc=drawer_R place_mc.zoom_mc=1
          tap drawer_R_open2_btn => se_drawer01 place_mc.zoom_mc=d2
          tap hint_open_btn => place_mc.zoom_mc=hint; tap hint_close_btn => place_mc.zoom_mc=d2
          back => place_mc=shelf_R place_mc.zoom_mc=1
          tap drawer_R_btn => place_mc=drawer_R; back; back => place_mc=main
          tap door_btn; tap move_drawer_R_btn => silent place_mc=drawer_R place_mc.zoom_mc=1
          back => place_mc=shelf_R; back => place_mc=main)");
}

TEST_F(Submarine, TheOpenExitTakesNoMoreTaps) {
  enterRoom();
  room().item_array["fruit_key"] = 2;
  play(R"(go p02_left; tap door_btn
          tap door_btn => se_door_open prev_btn=hidden place_mc.zoom_mc=escape
          tap move_jar_btn => silent place_mc=door; tap door_btn => silent)");
}

}  // namespace
