/*
 * Checks the two kinds of lock entry, PressOncePad and SequenceLock, on a small pad placed in a
 * running game. A lock is a constant that holds only settings and member pointers; the entry
 * belongs to the test, and the solution and solved flag to the Bench. Presses fill the entry, and
 * judging it against the solution sets the flag, plays a sound and calls the redraw rule. A test
 * therefore resets the pad first, then reads the entry, the lamp, the keys' alpha and the sounds
 * heard.
 */
#include <fstream>

#include "desktop/art/svg_library.h"
#include "play/press_once_pad.h"
#include "play/room_part.h"
#include "tests/support/game_fixture.h"

namespace {

using display::View;
using play::Code;
using play::Words;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for a room and its place: it holds the lock's fields and the rule that redraws it.
class Bench final : public play::RoomPart {
 public:
  using RoomPart::soundPlaySet;

  // Passed to the locks as a member pointer. Counting the calls shows that a lock redraws when it
  // is solved.
  void viewLockCheck() { ++redraws; }

  // The solution in the form each lock compares: a list of numbers or letters, a list of words, or
  // a sum.
  Code pass_array;
  Words word_array;
  int total = 0;
  bool pass_lock = false;
  int redraws = 0;
};

/// A pad of our own: three numbered keys, two named ones, a lamp of seven frames and a light that
/// blinks. It outlives
/// the game, which holds its symbols.
struct PadArt {
  // The library is built before this body runs and is given only the folder's path, so the file
  // has to be written before the first symbol is asked for. The temporary stream closes at the end
  // of the statement, which leaves the file complete.
  PadArt() {
    std::ofstream(folder.path() / "pad.svg") << R"(<svg><g id="bench"><g data-name="pad_mc">
      <g data-name="p1_btn"><rect data-hit="" width="90" height="90"/></g>
      <g data-name="p2_btn"><rect data-hit="" x="100" width="90" height="90"/></g>
      <g data-name="p3_btn"><rect data-hit="" x="200" width="90" height="90"/></g>
      <g data-name="L1_btn"><rect data-hit="" y="100" width="90" height="90"/></g>
      <g data-name="R1_btn"><rect data-hit="" x="100" y="100" width="90" height="90"/></g>
      <g data-name="lamp_mc" data-labels="full:7"/>
      <g data-name="blink_mc" data-labels="miss:2-5"/></g></g></svg>)";
  }

  // Must stay above library, whose initializer reads its path. Members are destroyed in reverse,
  // so the folder also outlasts the library.
  tools::TemporaryFolder folder;
  desktop::SvgLibrary library{folder.path()};
};

/// The bench, placed in room 1, where a refusal is heard.
struct Entries : PadArt, GameFixture {
  void SetUp() override {
    launch();
    play("start");
    // Binding comes before add, so that the symbol with id "bench" is created as a Bench. With any
    // other class the reference cast below would throw.
    game->stage().classes().bind<Bench>("bench");
    bench = &dynamic_cast<Bench&>(game->room()->add(library.symbol("pad.svg#bench")));
    pad = &bench->child("pad_mc");
  }

  View& key(const std::string& name) { return pad->child(name + "_btn"); }
  // Frame 1 stands for an empty entry, so n presses show as frame n + 1 and seven frames count up
  // to six presses.
  int lamp() { return pad->child("lamp_mc").frame(); }
  // A key is lit at alpha 1 and dark at alpha 0. The art itself starts at 1, so the keys look lit
  // until a reset.
  std::vector<double> lit() { return {key("p1").alpha(), key("p2").alpha(), key("p3").alpha()}; }
  // Takes the sounds out as it reads them, so that each check covers only those since the last.
  std::vector<std::string> heard() { return std::exchange(game->audio.effects, {}); }

  Bench* bench = nullptr;
  View* pad = nullptr;
};

TEST_F(Entries, APadJudgedAtItsLastPressCountsEachPadOnceAndSolvesInTheRoom) {
  static constexpr play::PressOncePad<Bench> kPad{.solution = &Bench::pass_array,
                                                  .solved = &Bench::pass_lock,
                                                  .prefix = "p",
                                                  .last = 3,
                                                  .lamp = "lamp_mc"};
  // Starts with a stale value to show that reset empties the entry as well as darkening the keys.
  Code entry{9};
  const auto press = [&](const char* name) {
    return kPad.press(*bench, key(name), entry, &Bench::viewLockCheck);
  };
  bench->pass_array = {3, 1, 2};
  kPad.reset(*pad, entry);
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));

  for (const char* name : {"p1", "p2"}) EXPECT_FALSE(press(name));
  // The third press fills the entry with 1, 2, 3, which is judged against 3, 1, 2 and refused. The
  // first two presses were silent, so one sound is heard in all.
  EXPECT_FALSE(press("p3"));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));
  EXPECT_EQ(lamp(), 1);

  EXPECT_FALSE(press("p3"));
  // If this counted, the entry would be 3, 3, 1 after the next press, and so full and refused.
  EXPECT_FALSE(press("p3"));  // lit already: nothing
  EXPECT_FALSE(press("p1"));
  EXPECT_THAT(entry, ElementsAre(3, 1));
  EXPECT_EQ(lamp(), 3);
  EXPECT_THAT(lit(), ElementsAre(1, 0, 1));
  EXPECT_FALSE(bench->pass_lock);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(press("p2"));
  EXPECT_TRUE(bench->pass_lock);
  EXPECT_EQ(bench->redraws, 1);
  EXPECT_THAT(heard(), ElementsAre("se_unlock01"));
  // Solving keeps the entry, whereas a refusal empties it.
  EXPECT_THAT(entry, ElementsAre(3, 1, 2));
}

TEST_F(Entries, NamedPadsEnterTheirNames) {
  static constexpr std::array<std::string_view, 2> kNames{"R1", "L1"};
  static constexpr play::PressOncePad<Bench, Words> kPad{
      .solution = &Bench::word_array, .solved = &Bench::pass_lock, .names = kNames};
  // The entry holds the keys' names and not their positions. No last key is given: two names make
  // the second press the one that is judged.
  bench->word_array = {"R1", "L1"};
  Words entry;
  kPad.reset(*pad, entry);
  EXPECT_EQ(key("L1").alpha(), 0);
  EXPECT_EQ(key("p1").alpha(), 1);  // not one of the pad's

  EXPECT_FALSE(kPad.press(*bench, key("R1"), entry, &Bench::viewLockCheck));
  EXPECT_THAT(entry, ElementsAre("R1"));
  EXPECT_TRUE(kPad.press(*bench, key("L1"), entry, &Bench::viewLockCheck));
}

TEST_F(Entries, AnOkPadFailsOnePressTooManyAndAnythingButTheSolution) {
  static constexpr play::PressOncePad<Bench> kPad{.solution = &Bench::pass_array,
                                                  .solved = &Bench::pass_lock,
                                                  .prefix = "p",
                                                  .last = 3,
                                                  .most_presses = 2};
  bench->pass_array = {2, 1};
  Code entry;
  kPad.reset(*pad, entry);
  for (const char* name : {"p1", "p2"}) kPad.press(key(name), entry);
  EXPECT_THAT(heard(), IsEmpty());
  // The third different key exceeds most_presses, so the pad refuses at once without waiting for
  // confirm, and this key does not start a new entry.
  kPad.press(key("p3"), entry);
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));

  kPad.press(key("p2"), entry);
  // An entry of 2 alone is only the beginning of 2, 1, and confirm refuses it and resets the pad
  // just as one press too many does.
  EXPECT_FALSE(kPad.confirm(*bench, *pad, entry, &Bench::viewLockCheck));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(lit(), ElementsAre(0, 0, 0));
  for (const char* name : {"p2", "p1"}) kPad.press(key(name), entry);
  EXPECT_TRUE(kPad.confirm(*bench, *pad, entry, &Bench::viewLockCheck));
  EXPECT_THAT(lit(), ElementsAre(1, 1, 0));
  EXPECT_TRUE(bench->pass_lock);
}

TEST_F(Entries, AnOkPadOfTwoBySumTakesExactlyTwoDifferentNumbers) {
  static constexpr play::PressOncePad<Bench, Code, int> kPad{.solution = &Bench::total,
                                                             .solved = &Bench::pass_lock,
                                                             .prefix = "p",
                                                             .last = 3,
                                                             .most_presses = 2,
                                                             .compared = play::summed};
  bench->total = 4;
  struct Case {
    std::vector<const char*> keys;
    bool opens;
  };
  // 1 + 3 makes 4 in either order. The second p3 is ignored because the key is lit, which leaves
  // 3, and 2 + 3 makes 5. The flag stays set after the first case, so the later false results show
  // that confirm answers for the current entry and not from the flag.
  for (const auto& [keys, opens] : {Case{{"p1", "p3"}, true}, Case{{"p3", "p1"}, true},
                                    Case{{"p3", "p3"}, false}, Case{{"p2", "p3"}, false}}) {
    SCOPED_TRACE(std::string(keys[0]) + keys[1]);
    Code entry;
    kPad.reset(*pad, entry);
    for (const char* name : keys) kPad.press(key(name), entry);
    EXPECT_EQ(kPad.confirm(*bench, *pad, entry, &Bench::viewLockCheck), opens);
    EXPECT_THAT(heard(), ElementsAre(opens ? "se_unlock01" : "se_button01"));
  }
}

TEST_F(Entries, AnEntryWithRepeatsCountsUpToItsMostAndMayBeSorted) {
  static constexpr play::SequenceLock<Bench> kColors{.solution = &Bench::pass_array,
                                                     .solved = &Bench::pass_lock,
                                                     .lamp = "lamp_mc",
                                                     .most_presses = 5,
                                                     .compared = play::sorted};
  // The solution is written in ascending order, because it is compared with the sorted entry.
  bench->pass_array = {1, 1, 2, 3, 3};
  Code entry;
  kColors.reset(*pad, entry);
  for (const int colour : {3, 2, 3, 1}) kColors.record(*pad, entry, colour);
  EXPECT_EQ(lamp(), 5);
  EXPECT_FALSE(kColors.confirm(*bench, *pad, entry, &Bench::viewLockCheck));  // four of five
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_EQ(lamp(), 1);

  kColors.reset(*pad, entry);
  // Unlike the pads, this lock takes repeats. Five presses fit; the sixth refuses the entry and is
  // itself dropped, so the next record counts as the first and moves the lamp to 2.
  for (int press = 0; press < 6; ++press) kColors.record(*pad, entry, 1);
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_THAT(entry, IsEmpty());
  EXPECT_EQ(lamp(), 1);
  kColors.record(*pad, entry, 2);
  EXPECT_EQ(lamp(), 2);

  kColors.reset(*pad, entry);
  // Sorted, these give 1, 1, 2, 3, 3, so the order of pressing does not matter.
  for (const int colour : {3, 2, 3, 1, 1}) kColors.record(*pad, entry, colour);
  EXPECT_EQ(lamp(), 6);
  EXPECT_TRUE(kColors.confirm(*bench, *pad, entry, &Bench::viewLockCheck));
  EXPECT_THAT(heard(), ElementsAre("se_unlock01"));
}

TEST_F(Entries, ASequenceJudgedAtThePressCountsUpToTheSolutionsLength) {
  static constexpr play::SequenceLock<Bench> kLock{.solution = &Bench::pass_array,
                                                   .solved = &Bench::pass_lock,
                                                   .lamp = "lamp_mc",
                                                   .blink = "blink_mc",
                                                   .solved_sound = "se_object01"};
  Code entry;
  const auto press = [&](char letter) {
    return kLock.press(*bench, *pad, entry, letter, &Bench::viewLockCheck);
  };
  const auto blinking = [&] { return pad->child("blink_mc").label() == "miss"; };
  bench->pass_array = play::letters("LRRL");
  kLock.reset(*pad, entry);
  // A std::string is used because looping over the bare literal would also press its terminating
  // null character.
  for (const char letter : std::string("LRR")) EXPECT_FALSE(press(letter));
  EXPECT_EQ(lamp(), 4);
  EXPECT_FALSE(blinking());
  // The solution has four letters, so the fourth press is judged: LRRR against LRRL. The miss
  // resets entry and lamp and starts the blink.
  EXPECT_FALSE(press('R'));
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_TRUE(blinking());  // a miss is seen as well as heard
  EXPECT_EQ(lamp(), 1);
  EXPECT_THAT(entry, IsEmpty());

  for (const char letter : std::string("LRR")) EXPECT_FALSE(press(letter));
  EXPECT_TRUE(press('L'));
  // The solving press does not move the lamp on to 5, as a recorded fourth press would.
  EXPECT_EQ(lamp(), 4);  // what opens is the place's to redraw
  EXPECT_THAT(heard(), ElementsAre("se_object01"));
  EXPECT_EQ(bench->redraws, 1);
}

TEST_F(Entries, ASequenceJudgedLaterCountsThePressAtOnceOrOnlyWhenItIsJudged) {
  static constexpr play::SequenceLock<Bench, Words> kNotes{
      .solution = &Bench::word_array, .solved = &Bench::pass_lock, .lamp = "lamp_mc"};
  Words entry;
  const auto judge = [&] { return kNotes.judge(*bench, *pad, entry, &Bench::viewLockCheck); };
  bench->word_array = {"up1", "down2", "up3"};
  kNotes.reset(*pad, entry);
  for (const char* note : {"up1", "down2"}) {
    kNotes.record(*pad, entry, note);
    // Judging a partial entry returns false without a sound and keeps what was entered, so judge
    // may be called after every press.
    EXPECT_FALSE(judge());
  }
  kNotes.record(*pad, entry, "down3");
  EXPECT_EQ(lamp(), 4);  // the full entry shows before its turn ends
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(judge());
  EXPECT_THAT(heard(), ElementsAre("se_button01"));
  EXPECT_EQ(lamp(), 1);

  // Recording without the pad leaves the lamp alone, so it still shows frame 1 when the entry is
  // already full.
  for (const char* note : {"up1", "down2", "up3"}) kNotes.record(entry, note);
  EXPECT_EQ(lamp(), 1);
  EXPECT_TRUE(judge());
  EXPECT_TRUE(bench->pass_lock);
}

TEST_F(Entries, ASlidingSequenceJudgesItsLatestPressesAndKeepsThemAfterAMiss) {
  static constexpr play::SequenceLock<Bench> kTurns{
      .solution = &Bench::pass_array, .solved = &Bench::pass_lock, .window = 3};
  Code entry;
  const auto turn = [&](char letter) {
    kTurns.record(entry, letter);
    return kTurns.judge(*bench, *pad, entry, &Bench::viewLockCheck);
  };
  bench->pass_array = play::letters("RLL");
  // With a window, even an entry shorter than the solution is judged aloud: L, LR, LRR and RRL are
  // four misses. From the fourth press on, the oldest letter drops out.
  for (const char letter : std::string("LRRL")) EXPECT_FALSE(turn(letter));
  EXPECT_EQ(entry, play::letters("RRL"));
  EXPECT_THAT(heard(), ElementsAre("se_button01", "se_button01", "se_button01", "se_button01"));
  // The misses left RRL in place, so one more L slides the window to RLL and opens the lock.
  EXPECT_TRUE(turn('L'));
}

}  // namespace
