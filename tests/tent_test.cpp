#include "play/room_body.h"
#include "tests/support/room_fixture.h"

namespace {

/// The caravan tent: its frog's chest, its oven that bakes the key and its cloth panel.
struct Tent : RoomFixture {
  Tent() : RoomFixture(20) {}

  void SetUp() override { enterRoom(); }

  /// The plate held and the oven's close-up entered, shut and cold.
  void atTheOvenWithThePlate() {
    give({"plate01"});
    play(R"(go p04_table; tap oven_btn => place_mc.zoom_mc=1
            tap oven_open_btn; use plate01
            tap plate_set1_btn => se_object01 plate01=2 place_mc.zoom_mc=set_plate
            => m2_btn=used m2_btn.item_mc=plate01 main_mc.oven_mc=plate
            tap oven_close_btn => se_open01 place_mc.zoom_mc=plate)");
  }
};

// Fed, the frog's open chest is redrawn where it stands: content, with the pull and the fruit
// within reach, and the overview with it. Nothing shuts the chest.
TEST_F(Tent, FeedingTheFrogRedrawsItsOpenChestAndTheOverview) {
  room().item_array["key13"] = play::kUsed;
  give({"sugar01"});
  play(R"(go p02_left; tap frog_btn
          tap frog_open_btn => se_open01 place_mc.zoom_mc=lock
          use sugar01
          tap frog_sugar_btn => se_open02 sugar01=2 pot02=1 selected=0 place_mc.zoom_mc=unlock
          => handle_mc=shown fruit1_mc=shown main_mc.frog_mc=unlock
          => m1_btn=1 m1_btn.item_mc=pot02
          tap handle_btn => se_item_get handle05=1 place_mc.zoom_mc=unlock handle_mc=hidden
          tap fruit1_btn => se_fruit_get place_mc.zoom_mc=unlock fruit1_mc=hidden
          tap frog_close_btn => se_open01 place_mc.zoom_mc=1 frog_mc=unlock)");
}

// Only a placed plate in a cold oven starts the heating: started empty, again while it heats, or
// once heated, the knob does nothing, so the key is baked exactly once and its bell rings once.
TEST_F(Tent, TheOvenStartsOnlyColdWithThePlateIn) {
  play(R"(go p04_table; tap oven_btn
          tap oven_start_btn => silent place_mc.zoom_mc=1 main_mc.oven_mc=1
          tick 260 => silent main_mc.oven_mc=1
          back; back)");
  atTheOvenWithThePlate();
  play(R"(tap oven_start_btn => se_toaster_start place_mc.zoom_mc=warm main_mc.oven_mc=warm
          tick 100 => silent
          tap oven_start_btn => silent place_mc.zoom_mc=warm main_mc.oven_mc=warm
          tick 160 => se_toaster_finish
          tick 1 => place_mc.zoom_mc=key main_mc.oven_mc=key
          tap oven_start_btn => silent place_mc.zoom_mc=key
          tick 260 => silent main_mc.oven_mc=key
          tap oven_open_btn => se_open01 place_mc.zoom_mc=get_key
          tap key_btn => se_item_get key13=1 place_mc.zoom_mc=empty main_mc.oven_mc=1
          => m2_btn=1 m2_btn.item_mc=key13
          tap oven_close_btn => se_open01 place_mc.zoom_mc=1
          tap oven_start_btn => silent place_mc.zoom_mc=1 main_mc.oven_mc=1)");
}

// The bell shuts the oven's close-up on the key even while it stands open; away on a wall, only
// the overview turns, and the table shows the key when it is next entered.
TEST_F(Tent, TheEndOfTheHeatingRedrawsOnlyWhatIsInSight) {
  atTheOvenWithThePlate();
  play(R"(tap oven_start_btn => se_toaster_start
          tap oven_open_btn => se_open01 place_mc.zoom_mc=set_plate
          tick 260 => se_toaster_finish place_mc.zoom_mc=key)");
  launch();
  play("start");
  atTheOvenWithThePlate();
  play(R"(tap oven_start_btn => se_toaster_start
          back; back; go p02_left
          tick 260 => se_toaster_finish main_mc.oven_mc=key
          back; go p04_table => place_mc.oven_mc=key)");
}

// Leaving the panel part way through an entry drops it: back at the panel, the lamp is dark and
// six presses of the answer open the drawer.
TEST_F(Tent, ThePanelForgetsAnEntryWhenItsCloseUpIsLeft) {
  play(R"(go p03_right; tap device_btn => lamp_mc=1
          tap c2_btn; tap c3_btn; tap c1_btn => silent lamp_mc=4
          back; tap device_btn => place_mc.zoom_mc=1 lamp_mc=1
          tap c2_btn; tap c3_btn; tap c1_btn; tap c1_btn; tap c3_btn => lamp_mc=6
          tap c2_btn => se_object01 place_mc.zoom_mc=plate)");
}

}  // namespace
