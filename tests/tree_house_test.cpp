#include "play/room_body.h"
#include "tests/support/game_fixture.h"

namespace {

/// The tree house, where one slot of the bar passes from the bird key to the leaf key.
struct TreeHouse : GameFixture {
  void enterRoom() {
    options.cleared = 13;
    launch();
    play("start");
  }

  play::RoomBody& room() { return *game->room(); }
};

TEST_F(TreeHouse, TheKeysSlotIsLitExactlyWhileItIsSelectedAcrossItsSwap) {
  enterRoom();
  room().itemGetSet("pot01");
  room().itemGetSet("key07");
  play(R"(go p03_right; tap jar_btn
          use pot01 => selected=1 m1_btn.back_mc=select
          use key07 => selected=2 m1_btn.back_mc=deselect m2_btn.back_mc=select
          tap jar_lock_btn => se_object01 selected=0 m2_btn=used m2_btn.item_mc=key07 m2_btn.back_mc=deselect)");

  // The leaf key takes the slot over while another slot is lit, and comes in unlit.
  play(R"(use pot01 => selected=1; tap jar_open_btn
          tap key_btn => se_item_get selected=1 m1_btn.back_mc=select m2_btn=1 m2_btn.item_mc=key08 m2_btn.back_mc=deselect
          use key08 => selected=2 m1_btn.back_mc=deselect m2_btn.back_mc=select
          tap m2_btn => silent selected=0 m2_btn.back_mc=deselect)");

  // Used at the cupboard, it keeps the slot, unlit and no longer offered.
  play(R"(tap jar_close_btn; back; tap shelf_btn; use key08
          tap shelf_key_btn => se_unlock01 selected=0 m2_btn=used m2_btn.item_mc=key08 m2_btn.back_mc=deselect
          tap m2_btn => silent selected=0)");
}

TEST_F(TreeHouse, TheTeapotsSpoutShowsThroughTheLeftDoorUntilThePotIsTaken) {
  enterRoom();
  play(R"(go p02_left => spout_mc=shown
          tap closet_btn => place_mc.zoom_mc=1 place_mc.zoom_mc.spout_mc=shown
          tap closet_R_open_btn => input_mc=shown
          tap input_mc.n1_btn x2; tap input_mc.n2_btn x7; tap input_mc.n3_btn; tap input_mc.n4_btn x5
          tap input_mc.ok_btn => se_unlock01 place_mc.zoom_mc=1 place_mc.zoom_mc.spout_mc=shown
          tap closet_R_open_btn => place_mc.zoom_mc=fruit place_mc.zoom_mc.spout_mc=shown)");

  // Each frame on which the left door is shut redraws the spout, so each must hide it again.
  play(R"(tap closet_L_open_btn => place_mc.zoom_mc=pot; tap pot_btn => pot01=1
          tap closet_R_open_btn => place_mc.zoom_mc=fruit place_mc.zoom_mc.spout_mc=hidden
          tap closet_R_close2_btn => place_mc.zoom_mc=1 place_mc.zoom_mc.spout_mc=hidden
          back => spout_mc=hidden)");
}

}  // namespace
