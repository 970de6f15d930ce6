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

}  // namespace
