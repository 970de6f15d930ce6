/*
 * Plays the rooftop room by script: each test enters the room, is given what it needs and taps its
 * way through, with the sounds, item states and view frames that must follow written after each
 * arrow. An item reads 1 while it is held and 2 once it is used up. Several tests need the glass
 * door's code, so one helper enters it and leaves the player on the terrace, before a door that is
 * unlocked but still shut.
 */
#include <string>

#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The rooftop flat: the second slot's key and handle, the glass door's code, the colour box and
/// the order of its hints.
struct Rooftop : RoomFixture {
  Rooftop() : RoomFixture(18) {}

  /// 7, 1, 8, 4 on the door's widget, from its start of 0, 0, 0, 0.
  void openTheGlassDoor() {
    // Begins with a go, so callers stand at the room's main view. The OK unlocks without opening:
    // main_mc stays on 1, and a caller that wants the door open taps door_open_btn once more.
    play(R"(go p04_terrace; tap door_open_btn => silent input_mc=shown
            tap n1_btn x7; tap n2_btn; tap n3_btn x8; tap n4_btn x4
            tap ok_btn => se_unlock01 input_mc=hidden place_mc.main_mc=1)");
  }
};

TEST_F(Rooftop, TheSecondSlotIsLitExactlyWhileSelectedFromTheKeyToTheHandle) {
  enterRoom();
  give({"key12", "sirup01"});
  // The key sits in slot 2 although it is given first. The second tap on the frog is made with
  // slot 1 selected, which shows that the unlocked box asks for no key and leaves the selection
  // alone.
  play(R"(go p03_center; tap frog_btn
          tap m2_btn => se_item_menu selected=2 m2_btn.back_mc=select
          tap frog_open_btn => se_unlock01 key12=2 selected=0 m2_btn=used m2_btn.back_mc=deselect
          tap m1_btn => selected=1 m1_btn.back_mc=select
          tap frog_open_btn => se_open01 place_mc.zoom_mc=fruit selected=1
          tap fruit4_btn; tap hole_btn)");
  EXPECT_EQ(room().menu_array[2], "key12");  // used, until the handle is found
  // The handle takes over the spent key's slot while slot 1 is selected, and must neither steal
  // the selection nor appear lit.
  play(R"(tap handle_btn => se_item_get handle03=1 selected=1 m2_btn=1 m2_btn.back_mc=deselect
          => m1_btn.back_mc=select
          tap m2_btn => selected=2 m2_btn.back_mc=select m1_btn.back_mc=deselect
          back; back; tap closet_btn
          tap closet_handle_btn => se_object01 handle03=2 selected=0 m2_btn=used
          => m2_btn.back_mc=deselect place_mc.zoom_mc=unlock main_mc.closet_mc=unlock)");
  EXPECT_EQ(room().menu_array[2], "handle03");
}

TEST_F(Rooftop, TheHintsFollowTheirOrderAndTheSyrupIsOfferedEvenWithEveryFruitPicked) {
  enterRoom();
  EXPECT_EQ(room().checkerHintNumberGet(), 1);
  room().fruit_array.fill(1);
  for (const char* item : {"can_opener", "key12", "handle03"}) room().item_array[item] = 2;
  EXPECT_EQ(room().checkerHintNumberGet(), 7);
  give({"sirup01"});
  EXPECT_EQ(room().checkerHintNumberGet(), 8);
  openTheGlassDoor();
  EXPECT_EQ(room().checkerHintNumberGet(), 9);  // the magic hand is not found yet
  give({"magic_hand", "fruit_key"});
  EXPECT_EQ(room().checkerHintNumberGet(), 0);  // the fruit key is no need
  // Hint 9 stands while the hand is missing and also while this fruit is unpicked, so putting one
  // fruit back raises it again from 0.
  room().fruit_array[5] = 0;
  EXPECT_EQ(room().checkerHintNumberGet(), 9);
}

TEST_F(Rooftop, TheGlassDoorOpensOnlyOnTheTapAfterItsCodeAndShutsOnEveryVisit) {
  enterRoom();
  openTheGlassDoor();
  play(R"(tap door_open_btn => se_door01 place_mc.main_mc=open
          tap rack_btn => place_mc=rack; back => place_mc=main place_mc.main_mc=open
          tap table_btn; tap device_btn => place_mc=device; back => place_mc=table
          back => place_mc=main place_mc.main_mc=open
          tap door_close2_btn => se_door01 place_mc.main_mc=1; back
          go p04_terrace => place_mc.main_mc=1 input_mc=hidden
          tap door_open_btn => se_door01 place_mc.main_mc=open)");
}

// The table and the rack are seen through the glass with the door shut as well as open: locked,
// a tap on them does nothing; unlocked, it slides the door aside and goes out to them, and back
// from there finds the door open.
TEST_F(Rooftop, TheTableAndRackAnswerThroughTheShutGlassOnceItIsUnlocked) {
  enterRoom();
  play(R"(go p04_terrace; tap table_btn => silent place_mc=main place_mc.main_mc=1
          tap rack_btn => silent place_mc=main; back)");
  openTheGlassDoor();
  for (const std::string spot : {"table", "rack"}) {
    SCOPED_TRACE(spot);
    // The second round starts with the door left open by the first, so finding frame 1 here proves
    // that leaving the terrace shuts it, while the lock stays undone.
    play("back; go p04_terrace => place_mc.main_mc=1");
    play("tap " + spot + "_btn => se_door01 place_mc=" + spot);
    play("back => place_mc=main place_mc.main_mc=open");
    play("tap " + spot + "_btn => silent place_mc=" + spot + "; back");
  }
}

TEST_F(Rooftop, TheColourDialsKeepTheirColoursAndTurnOnOnceTheBoxIsOpen) {
  enterRoom();
  openTheGlassDoor();
  // A dial has five colours and wraps: four taps take it from 1 to 5, a fifth back to 1. The box
  // opens on 4, 5, 3, 2. Afterwards the dials still turn and OK judges them afresh, so c4 on 3 is
  // refused, and four more taps (4, 5, 1, 2) open it again.
  play(R"(tap door_open_btn; tap table_btn; tap device_btn => c1_btn=1
          tap c1_btn x4 => silent c1_btn=5
          tap c1_btn => silent c1_btn=1
          tap c1_btn x3; tap ok_btn => se_button01 c1_btn=4 place_mc=device
          back; back; back; go p02_left; back
          go p04_terrace => place_mc.device_mc=1; tap door_open_btn; tap table_btn
          tap device_btn => c1_btn=4 c2_btn=1
          tap c2_btn x4; tap c3_btn x2; tap c4_btn
          tap ok_btn => se_unlock01 place_mc=table place_mc.zoom_mc=fruit main_mc.device_mc=fruit
          tap device_btn => c1_btn=4 c4_btn=2
          tap c4_btn => silent c4_btn=3
          tap ok_btn => se_button01 place_mc=device
          tap c4_btn x4 => c4_btn=2
          tap ok_btn => se_unlock01 place_mc=table place_mc.zoom_mc=fruit)");
}

TEST_F(Rooftop, TheFrogsBoxAndTheBasketAreShutAgainOnEachLook) {
  enterRoom();
  give({"key12"});
  // The key's tap unlocks and the next one opens. Coming back from the hole, a view nested in the
  // frog's, keeps the box open, whereas entering the frog's view anew finds it shut.
  play(
      R"(go p03_center; tap frog_btn; use key12; tap frog_open_btn => se_unlock01 place_mc.zoom_mc=1
          back; tap frog_btn => place_mc.zoom_mc=1
          tap frog_open_btn => se_open01 place_mc.zoom_mc=fruit
          tap fruit4_btn => place_mc.zoom_mc=empty handle_mc=shown
          tap hole_btn; back => place_mc=frog place_mc.zoom_mc=empty
          tap frog_close_btn => se_open01 place_mc.zoom_mc=1; back; back
          go p02_left; tap box_btn; tap box_up_btn => silent place_mc.zoom_mc=fruit; back
          tap box_btn => place_mc.zoom_mc=1; tap box_up_btn; tap fruit2_btn; back
          tap box_btn => place_mc.zoom_mc=1; tap box_up_btn => place_mc.zoom_mc=empty)");
}

TEST_F(Rooftop, TheBasketUnderTheBeamWantsTheMagicHandSelected) {
  enterRoom();
  give({"magic_hand"});
  play(R"(go p06_ceiling
          tap fruit7_btn => silent magic_hand=1 fruit7_mc=shown
          use magic_hand
          tap fruit7_btn => se_fruit_get magic_hand=2 m3_btn=used fruit7_mc=hidden
          back => main_mc.fruit7_mc=hidden)");
}

}  // namespace
