#include "tests/support/room_fixture.h"

namespace {

/// The galley, with the cake server found and the cake lifted on it.
struct Galley : RoomFixture {
  Galley() : RoomFixture(15) {}
  void SetUp() override {
    enterRoom();
    play(R"(go p02_left; tap shelf_btn; tap shelf_open_btn; tap can_opener_btn; back; back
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
struct GalleyWithKey : RoomFixture {
  GalleyWithKey() : RoomFixture(15) {}
  void SetUp() override {
    enterRoom();
    play(R"(go p05_table; tap jar_btn; tap jar_input_btn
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

// Unlocked, the cabinet keeps its key turned in the hasp and opens to a tap anywhere on its doors,
// not only at the lock; the bung seen through the glass opens them on the way to it.
TEST_F(GalleyWithKey, TheUnlockedCabinetOpensFromAnywhereOnItsDoorsAndFromTheBung) {
  play(R"(tap cabinet_btn; use key09
          tap cabinet_lock_btn => se_unlock01 key09=2 place_mc.zoom_mc=unlock
          back; tap cabinet_btn => place_mc.zoom_mc=unlock
          tap cabinet_plug_btn => se_open01 place_mc=plug place_mc.zoom_mc=1
          tap plug_open_btn => place_mc.zoom_mc=fruit
          back => place_mc=cabinet place_mc.zoom_mc=jam
          tap cabinet_close1_btn => se_open01 place_mc.zoom_mc=unlock
          press cabinet_open_btn left; release => se_open01 place_mc.zoom_mc=jam)");
}

/// The galley with the marmalade in hand, seen from the stern.
struct GalleyWithJam : GalleyWithKey {
  void SetUp() override {
    GalleyWithKey::SetUp();
    play(R"(tap cabinet_btn; use key09; tap cabinet_lock_btn; tap cabinet_open_btn
            tap jam_get_btn => jam01=1; back; back; go p03_center)");
  }
};

// The jam goes on the dish from across the galley, and up close from a tap on any of the cook: the
// pixel tapped is the cook's face, well above the dish.
TEST_F(GalleyWithJam, TheJamChosenFromAcrossTheGalleyGoesOnTheDish) {
  play(R"(use jam01
          tap frog_btn => se_unlock01 jam01=2 place_mc=frog place_mc.zoom_mc=fruit
          back => place_mc.frog_mc=fruit)");
}

TEST_F(GalleyWithJam, TheJamGivenUpCloseGoesOnTheDishFromATapOnTheCooksFace) {
  play(R"(tap frog_btn => silent place_mc=frog place_mc.zoom_mc=1; use jam01
          tap 355 540 => se_unlock01 jam01=2 place_mc.zoom_mc=fruit)");
}

}  // namespace
