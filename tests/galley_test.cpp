#include "tests/support/game_fixture.h"

namespace {

/// The galley, with the cake server found and the cake lifted on it.
struct Galley : GameFixture {
  void SetUp() override {
    options.cleared = 14;
    launch();
    play(R"(start
            go p02_left; tap shelf_btn; tap shelf_open_btn; tap can_opener_btn; back; back
            go p03_center; tap server_btn; back
            go p05_table; tap cake_btn; use server01; tick 10
            tap cake_up_btn => se_open02 place_mc.zoom_mc=parts m1_btn.back_mc=select)");
  }
};

// Taking the cog retires the server whatever is selected, and the cog takes over slot 1 unlit:
// no slot may stay lit, nor light up, without being selected.
TEST_F(Galley, TheCogTakesTheServersSlotAndOnlyTheSelectedSlotIsLit) {
  play(R"(tap parts_btn => se_item_get server01=2 parts05=1 selected=0 place_mc.zoom_mc=empty
          => m1_btn=1 m1_btn.item_mc=parts05 m1_btn.back_mc=deselect
          use parts05 => se_item_menu selected=1 m1_btn.back_mc=select
          use can_opener => selected=4 m1_btn.back_mc=deselect m4_btn.back_mc=select)");
}

TEST_F(Galley, TheCogTakenWhileAnotherItemIsChosenStillRetiresTheServer) {
  play(R"(use can_opener => selected=4 m1_btn.back_mc=deselect m4_btn.back_mc=select; tick 10
          tap parts_btn => se_item_get server01=2 parts05=1 selected=0
          => m1_btn.item_mc=parts05 m1_btn.back_mc=deselect m4_btn.back_mc=deselect
          tap cake_down_btn => silent place_mc.zoom_mc=1
          tap cake_up_btn => silent place_mc.zoom_mc=1)");
}

/// The galley with the jar opened and the cabinet's key in hand, before the port side.
struct GalleyWithKey : GameFixture {
  void SetUp() override {
    options.cleared = 14;
    launch();
    play(R"(start
            go p05_table; tap jar_btn; tap jar_input_btn
            tap n1_btn x9; tap n2_btn x6; tap n3_btn x4; tap n4_btn x2; tap ok_btn
            tap jar_open_btn; tap key_btn => key09=1; back; back
            go p02_left)");
  }
};

// The keyhole seen from across the galley takes the key as the lock up close does, rather than
// only bringing the cabinet near; once turned, it is a way to the cabinet as before.
TEST_F(GalleyWithKey, TheKeyholeSeenFromAcrossTheGalleyTakesTheKey) {
  play(R"(use key09
          tap keyhole_btn => se_unlock01 key09=2 selected=0 place_mc=cabinet place_mc.zoom_mc=unlock
          back => place_mc=main
          tap keyhole_btn => silent place_mc=cabinet place_mc.zoom_mc=unlock)");
}

}  // namespace
