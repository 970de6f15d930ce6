/*
 * Checks that a slot's chain of items, the room's item states, the selection and the lit slot stay
 * in step. The first test asks bare slots which item they show for given states. The others launch
 * the game with a small room class bound to room 1's art, change items through the room's own
 * methods and read the result back from the bar with played scripts.
 */
#include "play/item_bar.h"
#include "play/scene_body.h"
#include "tests/support/game_fixture.h"

namespace {

using play::ItemStates;
using play::Slot;
using testing::ElementsAre;
using testing::Pair;

TEST(ItemSlots, ASlotHandsOnOnlyAtItsStateAndOnlyToAFoundItem) {
  constexpr Slot kMug = Slot("mug01").then("mug02", 4);
  // A then() without a state hands on at 2: with key18 found, crown01 at 2 gives way to it, while
  // crown01 at 3 keeps the slot.
  constexpr Slot kThree = Slot("crown01").then("key18").then("magic_hand");
  struct Case {
    const Slot& slot;
    ItemStates states;
    std::string_view shown;
  };
  // A successor counts as found at any state but 0, so mug02 at 2 still holds the slot. The chain
  // is followed link by link: with crown01 at 2 and key18 at 0, a magic_hand at 1 is not reached
  // and crown01 stays.
  const Case kCases[] = {
      {kMug, {{"mug01", 0}, {"mug02", 0}}, "mug01"},
      {kMug, {{"mug01", 2}, {"mug02", 1}}, "mug01"},  // its state is 4, not "used"
      {kMug, {{"mug01", 4}, {"mug02", 0}}, "mug01"},
      {kMug, {{"mug01", 4}, {"mug02", 1}}, "mug02"},
      {kMug, {{"mug01", 4}, {"mug02", 2}}, "mug02"},
      {kThree, {{"crown01", 2}, {"key18", 0}, {"magic_hand", 1}}, "crown01"},
      {kThree, {{"crown01", 3}, {"key18", 1}, {"magic_hand", 0}}, "crown01"},
      {kThree, {{"crown01", 2}, {"key18", 1}, {"magic_hand", 1}}, "key18"},
      {kThree, {{"crown01", 2}, {"key18", 2}, {"magic_hand", 0}}, "key18"},
      {kThree, {{"crown01", 2}, {"key18", 2}, {"magic_hand", 2}}, "magic_hand"},
  };
  for (const auto& [slot, states, shown] : kCases) {
    EXPECT_EQ(slot.shown(states), shown) << testing::PrintToString(states);
  }
}

/// Room 1's art around a bar of chains: a swap at state 4, a chain of three, and a tool for two
/// steps that hands its slot to the can opener.
class ChainRoom final : public play::RoomBody {
 public:
  // The place in this list, counted from 1, is the slot's number in the scripts: glove01 is m3_btn
  // and selected=3. Only ice01 may be given again after its use.
  ChainRoom()
      : RoomBody(1, {Slot("ice01").returnable().then("mop01", 4),
                     Slot("key01").then("key02").then("key03"), "glove01",
                     Slot("hook01").then("can_opener"), "fruit_key"}) {}

 private:
  void startGameSet() override {}
  int checkerHintNumberGet() const override { return 0; }
};

class NoScene final : public play::SceneBody {
 public:
  NoScene() : SceneBody({}) {}
  void viewRoomAllCheck() override {}
};

struct Items : GameFixture {
  // The classes are bound after the launch and before "start", so that the room it enters is built
  // from them. Some tests call this again midway to begin with a fresh game.
  void SetUp() override {
    launch();
    game->stage().classes().bind<ChainRoom>("部屋01本体_54");
    game->stage().classes().bind<NoScene>("シーン本体_55");
    play("start");
  }

  // Looked up on each call, since a second SetUp launches again and a reference kept from before
  // would point to the earlier room.
  play::RoomBody& room() { return *game->room(); }

  // The sounds of these pick-ups are dropped, so that a later "silent" judges only the step under
  // test.
  void pickUp(std::initializer_list<const char*> items) {
    for (const char* item : items) room().itemGetSet(item);
    game->audio.effects.clear();
  }
  // For tests that write item_array directly, past the room's methods.
  void redraw() { room().child<play::ItemBar>("menu_mc").menuViewSet(); }
};

TEST_F(Items, TheBarAloneNamesTheRoomsItemsAndStartsThemUnfound) {
  // The items come out in name order, whatever their slots, and those further down a chain, such
  // as mop01 and key03, are listed at 0 from the start.
  EXPECT_THAT(room().item_array,
              ElementsAre(Pair("can_opener", 0), Pair("fruit_key", 0), Pair("glove01", 0),
                          Pair("hook01", 0), Pair("ice01", 0), Pair("key01", 0), Pair("key02", 0),
                          Pair("key03", 0), Pair("mop01", 0)));
  play("=> m1_btn=hidden m2_btn=hidden m3_btn=hidden m4_btn=hidden m5_btn=hidden");
}

TEST_F(Items, ASwapAndATakeBackLightASlotExactlyWhileItIsSelected) {
  pickUp({"ice01", "glove01"});
  play("use ice01 => se_item_menu m1_btn.back_mc=select; tick 10");
  // State 3 shows the slot as used just as 2 does, but mop01 waits for 4, so the slot remains
  // ice01's.
  ASSERT_TRUE(room().consume("ice01", 3));
  play(R"(=> selected=0 m1_btn=used m1_btn.back_mc=deselect
          use glove01 => selected=3 m3_btn.back_mc=select)");

  room().itemGetSet("ice01");  // taken back, while another slot is lit
  play(R"(=> se_item_get ice01=1 m1_btn=1 m1_btn.back_mc=deselect selected=3
          use ice01 => selected=1 m3_btn.back_mc=deselect m1_btn.back_mc=select)");
  ASSERT_TRUE(room().consume("ice01"));

  play("use glove01; tick 10");
  // The consume above left ice01 at 2. Moving it to 4 opens the slot to mop01, yet ice01 stays
  // shown until the mop is found.
  room().advance("ice01", 4);
  play("=> silent selected=3 m3_btn.back_mc=select m1_btn.item_mc=ice01 m1_btn=used");
  room().itemGetSet("mop01");
  play(R"(=> se_item_get m1_btn.item_mc=mop01 m1_btn=1 m1_btn.back_mc=deselect selected=3
          use mop01 => selected=1 m1_btn.back_mc=select m3_btn.back_mc=deselect)");
  // Both items belong to the selected slot 1, but only the one it now shows counts as in use.
  EXPECT_TRUE(room().checkerUsingItem("mop01"));
  EXPECT_FALSE(room().checkerUsingItem("ice01"));
}

TEST_F(Items, ASelectionWhoseItemIsWrittenAwayLetsGo) {
  pickUp({"glove01"});
  play("use glove01; tick 10");
  // No method of the room hears of this write, so it is the redraw that must notice that the
  // selected item is no longer held and clear the selection.
  room().item_array.at("glove01") = 3;
  redraw();
  play("=> selected=0 m3_btn=used m3_btn.back_mc=deselect");
}

TEST_F(Items, ATradeHandsTheNextItemOfTheChainOverAfterTheUse) {
  pickUp({"key01"});
  EXPECT_FALSE(room().trade("key01", "key02"));  // not selected
  play("=> silent key01=1 key02=0");

  play("use key01; tick 10");
  // A trade uses up the selected item and leaves nothing selected, so key02 has to be chosen in
  // its turn before it can be traded for key03.
  ASSERT_TRUE(room().trade("key01", "key02"));
  play(R"(=> se_item_get key01=2 key02=1 selected=0 m2_btn.item_mc=key02 m2_btn.back_mc=deselect
          use key02; tick 10)");
  ASSERT_TRUE(room().trade("key02", "key03", play::PickUpSound::None));
  play("=> silent key02=2 key03=1 m2_btn.item_mc=key03 m2_btn.back_mc=deselect");
}

TEST_F(Items, AnItemIsNeverGivenTwiceNorHeldWhereItsSlotCannotShowIt) {
  // Each fault starts with key01, glove01 and ice01 held. The first gives a held item again, and
  // spoon01 has no slot at all.
  const std::function<void(play::RoomBody&)> kFaults[] = {
      [](play::RoomBody& room) { room.itemGetSet("key01"); },
      [](play::RoomBody& room) { room.give("key02"); },  // key01 is not used yet
      [](play::RoomBody& room) { room.advance("key01", 3); },
      [](play::RoomBody& room) { room.give("spoon01"); },
      [](play::RoomBody& room) {
        room.retire("glove01");
        room.give("glove01");  // not one to take back
      },
      [](play::RoomBody& room) {
        room.retire("ice01", 4);
        room.give("mop01");
        room.give("ice01");  // it would hide the mop
      },
  };
  for (const auto& fault : kFaults) {
    // The fault is a reference into the array, so the difference of the pointers is its index.
    SCOPED_TRACE(&fault - kFaults);
    // A new game for each fault, so that nothing a throwing call left behind reaches the next one.
    SetUp();
    pickUp({"key01", "glove01", "ice01"});
    EXPECT_THROW(fault(room()), display::Mismatch);
  }
}

TEST_F(Items, AToolForTwoStepsRetiresAfterTheSecondInEitherOrder) {
  for (const bool hood_first : {true, false}) {
    SCOPED_TRACE(hood_first);
    if (!hood_first) SetUp();
    pickUp({"hook01"});
    play("use hook01; tick 10");
    bool hood = false, skylight = false;
    (hood_first ? hood : skylight) = true;
    // With one of the two steps done the tool must stay both held and selected, ready for the
    // other.
    room().retireAfter("hook01", {hood, skylight});
    play("=> hook01=1 selected=4 m4_btn.back_mc=select");
    hood = skylight = true;
    room().retireAfter("hook01", {hood, skylight});
    play("=> hook01=2 selected=0 m4_btn=used m4_btn.back_mc=deselect");

    pickUp({"glove01"});
    play("use glove01");
    room().retireAfter("hook01", {hood, skylight});  // once retired, it leaves others be
    room().itemGetSet("can_opener");
    play("=> hook01=2 selected=3 m4_btn.item_mc=can_opener m4_btn=1");
  }
}

}  // namespace
