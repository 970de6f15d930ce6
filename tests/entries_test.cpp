#include <fstream>

#include "desktop/art/svg_library.h"
#include "play/press_once_pad.h"
#include "play/room_body.h"
#include "tests/support/game_fixture.h"

namespace {

using display::View;
using play::Code;
using play::Words;
using testing::ElementsAre;
using testing::IsEmpty;

/// A pad of our own: three numbered keys, two named ones, and a lamp of seven frames. It outlives
/// the game, which holds its symbols.
struct PadArt {
  PadArt() {
    std::ofstream(folder.path() / "pad.svg") << R"(<svg>
      <g data-name="p1_btn"><rect data-hit="" width="90" height="90"/></g>
      <g data-name="p2_btn"><rect data-hit="" x="100" width="90" height="90"/></g>
      <g data-name="p3_btn"><rect data-hit="" x="200" width="90" height="90"/></g>
      <g data-name="L1_btn"><rect data-hit="" y="100" width="90" height="90"/></g>
      <g data-name="R1_btn"><rect data-hit="" x="100" y="100" width="90" height="90"/></g>
      <g data-name="lamp_mc" data-labels="full:7"/></svg>)";
  }

  tools::TemporaryFolder folder;
  desktop::SvgLibrary library{folder.path()};
};

/// The pad, placed in room 1, where a refusal is heard.
struct Entries : PadArt, GameFixture {
  void SetUp() override {
    launch();
    play("start");
    pad = &game->room()->add(library.symbol("pad.svg"), "pad_mc");
  }

  View& key(const std::string& name) { return pad->child(name + "_btn"); }
  int lamp() { return pad->child("lamp_mc").frame(); }
  std::vector<double> lit() { return {key("p1").alpha(), key("p2").alpha(), key("p3").alpha()}; }
  std::vector<std::string> heard() { return std::exchange(game->audio.effects, {}); }

  View* pad = nullptr;
};

TEST_F(Entries, APadJudgedAtItsLastPressCountsEachPadOnce) {
  static constexpr play::PressOncePad kPad{.prefix = "p", .last = 3, .lamp = "lamp_mc"};
  const Code solution{3, 1, 2};
  Code entry{9};
  kPad.reset(*pad, entry);
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));
  heard();

  EXPECT_FALSE(kPad.press(key("p3"), entry, solution));
  EXPECT_FALSE(kPad.press(key("p3"), entry, solution));  // lit already: nothing
  EXPECT_FALSE(kPad.press(key("p1"), entry, solution));
  EXPECT_THAT(entry, ElementsAre(3, 1));
  EXPECT_EQ(lamp(), 3);
  EXPECT_THAT(lit(), ElementsAre(1, 0, 1));
  EXPECT_TRUE(kPad.press(key("p2"), entry, solution));
  EXPECT_THAT(entry, ElementsAre(3, 1, 2));
  EXPECT_THAT(heard(), IsEmpty());

  kPad.reset(*pad, entry);
  for (const char* name : {"p1", "p2"}) EXPECT_FALSE(kPad.press(key(name), entry, solution));
  EXPECT_FALSE(kPad.press(key("p3"), entry, solution));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));
  EXPECT_EQ(lamp(), 1);
}

TEST_F(Entries, NamedPadsEnterTheirNames) {
  static constexpr std::array<std::string_view, 2> kNames{"R1", "L1"};
  static constexpr play::PressOncePad<Words> kPad{.names = kNames};
  Words entry;
  kPad.reset(*pad, entry);
  EXPECT_EQ(key("L1").alpha(), 0);
  EXPECT_EQ(key("p1").alpha(), 1);  // not one of the pad's

  EXPECT_FALSE(kPad.press(key("R1"), entry, {"R1", "L1"}));
  EXPECT_THAT(entry, ElementsAre("R1"));
  EXPECT_TRUE(kPad.press(key("L1"), entry, {"R1", "L1"}));
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Entries, AnOkPadFailsOnePressTooManyAndAnythingButTheSolution) {
  static constexpr play::PressOncePad kPad{.prefix = "p", .last = 3, .most_presses = 2};
  Code entry;
  kPad.reset(*pad, entry);
  heard();
  for (const char* name : {"p1", "p2"}) kPad.press(key(name), entry);
  EXPECT_THAT(heard(), IsEmpty());
  kPad.press(key("p3"), entry);
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));

  kPad.press(key("p2"), entry);
  EXPECT_FALSE(kPad.confirm(*pad, entry, {2, 1}));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));
  for (const char* name : {"p2", "p1"}) kPad.press(key(name), entry);
  EXPECT_TRUE(kPad.confirm(*pad, entry, {2, 1}));
  EXPECT_THAT(lit(), ElementsAre(1, 1, 0));
}

TEST_F(Entries, AnOkPadOfTwoBySumTakesExactlyTwoDifferentNumbers) {
  static constexpr play::PressOncePad kPad{
      .prefix = "p", .last = 3, .most_presses = 2, .judged = play::summed};
  struct Case {
    std::vector<const char*> keys;
    bool opens;
  };
  for (const auto& [keys, opens] : {Case{{"p1", "p3"}, true}, Case{{"p3", "p1"}, true},
                                    Case{{"p3", "p3"}, false}, Case{{"p2", "p3"}, false}}) {
    SCOPED_TRACE(std::string(keys[0]) + keys[1]);
    Code entry;
    kPad.reset(*pad, entry);
    heard();
    for (const char* name : keys) kPad.press(key(name), entry);
    EXPECT_EQ(kPad.confirm(*pad, entry, {4}), opens);
    EXPECT_EQ(heard().size(), opens ? 0 : 1);
  }
}

TEST_F(Entries, AnEntryWithRepeatsCountsUpToItsMostAndMayBeSorted) {
  static constexpr play::SequenceLock kColors{
      .lamp = "lamp_mc", .most_presses = 5, .judged = play::sorted};
  const Code solution{1, 1, 2, 3, 3};
  Code entry;
  kColors.reset(*pad, entry);
  for (const int colour : {3, 2, 3, 1}) kColors.record(*pad, entry, colour);
  EXPECT_EQ(lamp(), 5);
  EXPECT_FALSE(kColors.confirm(*pad, entry, solution));  // four of five
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_EQ(lamp(), 1);

  for (const int colour : {3, 2, 3, 1, 1}) kColors.record(*pad, entry, colour);
  EXPECT_EQ(lamp(), 6);
  EXPECT_TRUE(kColors.confirm(*pad, entry, solution));

  kColors.reset(*pad, entry);
  for (int press = 0; press < 6; ++press) kColors.record(*pad, entry, 1);
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_EQ(lamp(), 1);
  kColors.record(*pad, entry, 2);
  EXPECT_EQ(lamp(), 2);
}

TEST_F(Entries, ASequenceJudgedAtThePressCountsUpToTheSolutionsLength) {
  static constexpr play::SequenceLock kLock{.lamp = "lamp_mc"};
  const Code solution = play::letters("LRRL");
  Code entry;
  kLock.reset(*pad, entry);
  for (const char letter : std::string("LRR"))
    EXPECT_FALSE(kLock.press(*pad, entry, letter, solution));
  EXPECT_EQ(lamp(), 4);
  EXPECT_FALSE(kLock.press(*pad, entry, 'R', solution));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_EQ(lamp(), 1);
  EXPECT_THAT(entry, IsEmpty());

  for (const char letter : std::string("LRR"))
    EXPECT_FALSE(kLock.press(*pad, entry, letter, solution));
  EXPECT_TRUE(kLock.press(*pad, entry, 'L', solution));
  EXPECT_EQ(lamp(), 4);  // what opens is the room's to redraw
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Entries, ASequenceJudgedLaterCountsThePressAtOnceOrOnlyWhenItIsJudged) {
  static constexpr play::SequenceLock<Words> kNotes{.lamp = "lamp_mc"};
  const Words solution{"up1", "down2", "up3"};
  Words entry;
  kNotes.reset(*pad, entry);
  for (const char* note : {"up1", "down2"}) {
    kNotes.record(*pad, entry, note);
    EXPECT_FALSE(kNotes.judge(*pad, entry, solution));
  }
  kNotes.record(*pad, entry, "down3");
  EXPECT_EQ(lamp(), 4);  // the full entry shows before its turn ends
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(kNotes.judge(*pad, entry, solution));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_EQ(lamp(), 1);

  for (const char* note : {"up1", "down2", "up3"}) kNotes.record(entry, note);
  EXPECT_EQ(lamp(), 1);
  EXPECT_TRUE(kNotes.judge(*pad, entry, solution));
}

TEST_F(Entries, ASlidingSequenceJudgesItsLatestPressesAndKeepsThemAfterAMiss) {
  static constexpr play::SequenceLock kTurns{.window = 3};
  const Code solution = play::letters("RLL");
  Code entry;
  for (const char letter : std::string("LRRL")) {
    kTurns.record(entry, letter);
    EXPECT_FALSE(kTurns.judge(*pad, entry, solution));
  }
  EXPECT_EQ(entry, play::letters("RRL"));
  EXPECT_THAT(heard(), ElementsAre("se_button01", "se_button01", "se_button01", "se_button01"));
  kTurns.record(entry, 'L');
  EXPECT_TRUE(kTurns.judge(*pad, entry, solution));
}

}  // namespace
