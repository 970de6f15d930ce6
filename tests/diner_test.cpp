/*
 * Plays the diner room through scripts that tap, go and use items, and checks sounds, frames and
 * item states after each step. Two threads run through the tests: a mug that passes between the
 * player, the frog and the cocoa machine, and a closet with a coded right door. Some tests shorten
 * the way by writing item_array directly, so those writes have to match what play itself would
 * leave. The steps within a script depend on the ones before, as the views and dials keep their
 * state.
 */
#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The roadside diner: its mugs, which share a slot of the item bar, and its staged frog.
struct Diner : RoomFixture {
  // RoomFixture gets the number of the room to enter.
  Diner() : RoomFixture(12) {}

  /// The frog's first code, from the start, and fruit 5: she waits for her mug.
  void passFirstCode() {
    // Needs the room entered and the dials untouched, since it counts taps rather than setting
    // values. The two backs leave the close-up and then the table, so the caller can go anywhere
    // next.
    play(R"(go p05_table; tap frog_btn; tap w1_btn x2; tap w2_btn x2; tap w3_btn x2
            tap ok_btn => se_unlock01; tap fruit5_btn; back; back)");
  }
};

TEST_F(Diner, TheMugsSlotIsLitExactlyWhileItIsSelectedThroughItsTakeBacksAndItsSwap) {
  enterRoom();
  passFirstCode();
  give({"mug01", "magic_hand"});
  // The state of mug01 tells where it is: 1 in hand, 3 with the frog, 2 in the machine and 4 once
  // filled. Taking it back while the first slot is selected must leave that selection alone and
  // the mug's slot unlit.
  play(R"(go p05_table; tap frog_btn
          tap m3_btn => se_item_menu selected=3 m3_btn.back_mc=select
          tap mug_set_btn => se_open02 mug01=3 selected=0 m3_btn=used m3_btn.back_mc=deselect
          tap m1_btn => selected=1 m1_btn.back_mc=select
          tap mug_get_btn => se_item_get mug01=1 selected=1 m3_btn.back_mc=deselect
          tap m3_btn => selected=3 m1_btn.back_mc=deselect m3_btn.back_mc=select
          back; back; go p04_right; tap machine_btn
          tap mug_set_btn => se_open02 mug01=2 selected=0 m3_btn.back_mc=deselect
          tap mug_get_btn => se_item_get mug01=1 selected=0 m3_btn.back_mc=deselect
          use mug01; tap mug_set_btn; tap cocoa_pour_btn => se_drink01 mug01=4
          tap m1_btn => selected=1
          tap cocoa_get_btn => se_item_get mug02=1 selected=1 m3_btn=1 m3_btn.back_mc=deselect
          tap m3_btn => selected=3 m3_btn.back_mc=select m1_btn.back_mc=deselect
          back; back; go p05_table; tap frog_btn
          tap mug_set_btn => se_object01 mug02=2 selected=0 m3_btn=used m3_btn.back_mc=deselect)");
  // The slot keeps naming the full mug even after it has been handed over.
  EXPECT_EQ(game->room()->menu_array[3], "mug02");
}

TEST_F(Diner, TheFullMugWaitsInTheMachineUntilTakenAndPouringKeepsTheSelection) {
  enterRoom();
  give({"mug01", "magic_hand"});
  // The first pour is refused because no mug stands in the machine. After the second, the full mug
  // must show in the close-up, the main view and the table's view alike.
  play(R"(go p04_right; tap machine_btn
          tap cocoa_pour_btn => se_button01 mug01=1 place_mc.zoom_mc=1
          use mug01; tap mug_set_btn; use magic_hand
          tap cocoa_pour_btn => se_drink01 mug01=4 selected=1 m1_btn.back_mc=select
          => m3_btn=used place_mc.zoom_mc=cocoa main_mc.machine_mc=cocoa
          back => place_mc.machine_mc=cocoa; back; go p05_table => place_mc.machine_mc=cocoa)");
  // Pouring fills the mug but does not yet swap the item; the slot changes to mug02 only when the
  // mug is taken out.
  EXPECT_EQ(game->room()->menu_array[3], "mug01");
  play(R"(back; go p04_right; tap machine_btn
          tap cocoa_get_btn => se_item_get m3_btn=1 place_mc.zoom_mc=empty main_mc.machine_mc=empty)");
  EXPECT_EQ(game->room()->menu_array[3], "mug02");
}

TEST_F(Diner, TheFrogsDialOutlivesTheTableAndHerCocoaBringsItBackOnTheFirstCode) {
  enterRoom();
  play(R"(go p05_table; tap frog_btn; tap w1_btn x2 => silent w1_btn=1; back; back
          go p05_table => frog_mc.w1_btn=1; tap frog_btn => w1_btn=1 w2_btn=1 w3_btn=3
          tap w2_btn x2; tap w3_btn x2; tap ok_btn => se_unlock01 place_mc.zoom_mc=fruit
          tap fruit5_btn => place_mc.zoom_mc=empty; back => place_mc.frog_mc=empty; back)");
  // Must be set along with giving mug02, or the room would hold the full mug and an empty one at
  // once.
  game->room()->item_array["mug01"] = 4;  // filled, as the machine leaves it
  give({"mug02"});
  // Serving the cocoa sets the dials to 1, 3, 2, the first code, so the OK right after it is
  // refused; one more tap on each dial makes the second code.
  play(R"(go p05_table; tap frog_btn; use mug02
          tap mug_set_btn => se_object01 place_mc.zoom_mc=cocoa w1_btn=1 w2_btn=3 w3_btn=2
          tap ok_btn => se_button01 place_mc.zoom_mc=cocoa
          tap w1_btn; tap w2_btn; tap w3_btn
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock main_mc.fruit6_mc=shown; back
          => place_mc.frog_mc=unlock place_mc.fruit6_mc=shown)");
}

TEST_F(Diner, TheClosetKeepsItsDigitsAndItsCodeButShutsOnEveryVisit) {
  enterRoom();
  // The first digit is never tapped again after the visit in between, so the code passes only
  // because its five taps were kept. Once unlocked, the door is still drawn shut on a new visit
  // but opens without asking.
  play(R"(go p03_center; tap closet_btn; tap closet_R_open_btn => input_mc=shown
          tap n1_btn x5; back => place_mc=main; tap closet_btn => input_mc=hidden n1_btn.number_mc=6
          tap closet_R_open_btn; tap n2_btn x8; tap n3_btn x3; tap n4_btn x6
          tap ok_btn => se_unlock01 input_mc=hidden place_mc.zoom_mc=1; back; tap closet_btn
          => place_mc.zoom_mc=1; tap closet_R_open_btn => se_open01 input_mc=absent place_mc.zoom_mc=R)");
}

TEST_F(Diner, EachClosetDoorOpensFromEveryViewThatShowsItShutAndByItsHandle) {
  enterRoom();
  // Locked, the right door asks for its code even from beside the open left one.
  play(R"(go p03_center; tap closet_btn; tap closet_L_open_btn => place_mc.zoom_mc=L
          tap closet_R_open_btn => input_mc=shown place_mc.zoom_mc=1
          tap n1_btn x5; tap n2_btn x8; tap n3_btn x3; tap n4_btn x6; tap ok_btn => se_unlock01
          tap closet_L_open_btn => place_mc.zoom_mc=L
          tap closet_R_open_btn => se_open01 place_mc.zoom_mc=R
          tap closet_L_open_btn => se_open01 place_mc.zoom_mc=L; back)");
  // Across the handles at their height, the seam between them included (screen pixels).
  const struct {
    // The point as "x y", written straight into the tap command; x 341 and 347 lie on either side
    // of the seam.
    const char* tap;
    const char* door;
  } cases[] = {{"311 711", "L"}, {"341 711", "L"}, {"347 711", "R"}, {"376 711", "R"}};
  for (const auto& at : cases) {
    SCOPED_TRACE(at.tap);
    // Each round enters the closet and leaves it again, and relies on the doors being shut anew on
    // every visit.
    play(std::string("tap closet_btn; tap ") + at.tap +
         " => se_open01 place_mc.zoom_mc=" + at.door + "; back");
  }
}

TEST_F(Diner, FruitSixRollsOutOfTheFrogsBoxInHerCloseUpUntilItIsTaken) {
  enterRoom();
  passFirstCode();
  game->room()->item_array["mug01"] = 4;  // filled, as the machine leaves it
  give({"mug02"});
  // The fruit is taken at the table, yet it must vanish from the close-up too, while the box there
  // stays open.
  play(R"(go p05_table; tap frog_btn; use mug02; tap mug_set_btn; tap w1_btn; tap w2_btn; tap w3_btn
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock place_mc.zoom_mc.fruit6_mc=shown
          back => place_mc.fruit6_mc=shown; tap fruit6_btn => se_fruit_get place_mc.fruit6_mc=hidden
          tap frog_btn => place_mc.zoom_mc=unlock place_mc.zoom_mc.fruit6_mc=hidden)");
}

}  // namespace
