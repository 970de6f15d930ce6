#include <string>

#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The dressing room: the third slot's chain of three, the seesaw's two halves, the window and
/// the wardrobe as their nested close-ups leave them, and the frog's colour lock.
struct DressingRoom : RoomFixture {
  DressingRoom() : RoomFixture(25) {}

  void SetUp() override { enterRoom(); }
};

// The slot shows the cap until it is used and the key is found, then the key until that is used
// and the grabber found, and the grabber from then on.
TEST_F(DressingRoom, TheThirdSlotHandsOnFromCapToKeyToGrabber) {
  struct Case {
    int crown, key, hand;
    const char* shown;
  };
  for (const Case& c :
       {Case{1, 0, 0, "crown01"}, Case{2, 0, 0, "crown01"}, Case{2, 1, 0, "key18"},
        Case{2, 2, 0, "key18"}, Case{2, 2, 1, "magic_hand"}, Case{2, 2, 2, "magic_hand"}}) {
    room().item_array["crown01"] = c.crown;
    room().item_array["key18"] = c.key;
    room().item_array["magic_hand"] = c.hand;
    room().menuDataCheck();
    EXPECT_EQ(room().menu_array[3], c.shown) << c.crown << c.key << c.hand;
  }
}

// Lifting the opened bottle out of the opener pops it, with no pick-up sound, and the second slot
// takes it at once, held and selectable.
TEST_F(DressingRoom, TheOpenedSodaTakesTheSecondSlotAtOnce) {
  give({"soda01_1"});
  play(R"(go p03_center; tap opener_btn; use soda01_1
          tap opener_soda_btn => se_object01 m2_btn=used
          tap soda_btn => se_bottle_open soda01_2=1 m2_btn=1 m2_btn.item_mc=soda01_2
          use soda01_2 => selected=2)");
}

// A press on the left half with the cap chosen only tips the plank, and the cap stays chosen; a
// press on the right half trips the box at once, in every view of the seesaw, and its release is
// silent.
TEST_F(DressingRoom, OnlyTheSeesawsRightHalfTakesTheCap) {
  room().item_array["spoon01"] = play::kUsed;
  give({"crown01"});
  play(R"(go p03_center; tap seesaw_btn => place_mc.zoom_mc=spoon; use crown01
          press seesaw_btn left => se_unlock01 place_mc.zoom_mc=push crown01=1 selected=3
          release => se_button01 place_mc.zoom_mc=spoon selected=3
          press seesaw_btn right => se_unlock01 crown01=2 selected=0 place_mc.zoom_mc=unlock
          release => silent place_mc.zoom_mc=unlock
          back => place_mc.main_mc=unlock main_mc.seesaw_mc=unlock
          back; go p05_table => place_mc.seesaw_mc=unlock)");
}

// Each entry from the wall shows the window shut; back from the stage lands on it open, and back
// from the playbill on the wardrobe shut.
TEST_F(DressingRoom, TheNestedCloseUpsReturnAsTheyLeave) {
  room().item_array["key18"] = play::kUsed;
  play(R"(go p02_left; tap window_btn => place_mc.zoom_mc=1
          tap window_open_btn => se_open01 place_mc.zoom_mc=fruit
          tap outside_btn => place_mc=outside
          back => place_mc=window place_mc.zoom_mc=fruit
          back => place_mc=main; tap window_btn => place_mc.zoom_mc=1
          back; back; go p04_right; tap frame_btn
          tap frame_G_open_btn => place_mc.zoom_mc=fruit
          tap hint_btn => place_mc=hint
          back => place_mc=frame place_mc.zoom_mc=1)");
}

// The locket's four gels each step through a blank and four colours, which the widget keeps
// when it is closed; once the lock is solved the locket opens on the spoon, and after it is taken
// on nothing, also when it is entered again.
TEST_F(DressingRoom, TheLocketOffersFiveValuesAndOpensOnWhatIsLeft) {
  play(R"(go p04_right; tap frog_btn; tap frog_input_btn => input_mc=shown
          tap c1_btn x5 => c1_btn.color_mc=1
          tap c1_btn x2 => c1_btn.color_mc=3
          tap close_btn => se_btn_cancel input_mc=hidden
          tap frog_input_btn => c1_btn.color_mc=3
          tap c2_btn x3; tap c3_btn x1; tap c4_btn x4
          tap ok_btn => se_unlock01 place_mc.zoom_mc=unlock
          tap frog_open_btn => place_mc.zoom_mc=spoon
          tap spoon_btn => spoon01=1 place_mc.zoom_mc=empty
          back; tap frog_btn => place_mc.zoom_mc=unlock
          tap frog_open_btn => se_open01 place_mc.zoom_mc=empty)");
}

}  // namespace
