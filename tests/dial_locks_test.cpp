/*
 * Exercises number dials on their own first, then the locks and boards built from them inside a
 * running game. The first tests load a row of dials and call show and turn directly on a list of
 * values. The later ones write a small room to a temporary data folder, bind it to Room and to a
 * panel made for one lock, and play tap scripts against it. The values live in the Room, and the
 * panels redraw from them after a change. The lock constants differ in when an entry is judged and
 * in what the dials do once it is solved.
 */
#include <fstream>

#include "play/dial_board.h"
#include "play/dial_lock.h"
#include "play/place_view.h"
#include "tests/support/art_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using play::Code;
using play::Dials;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// A row of three dials of nine frames, each with a `face_mc` inside and a `d<k>_mc` beside it.
std::string dialRow(const std::string& frames) {
  // Both the button and the views in and beside it get nine frames, so a test can tell which of
  // them a value was shown on. The `frames` argument names the frames of the parent on which the
  // buttons exist.
  std::string row;
  const std::string nine = R"( data-labels="v1:1 v2 v3 v4 v5 v6 v7 v8 v9")";
  for (int k = 1; k <= 3; ++k) {
    const std::string x = std::to_string(120 * k);
    row += R"(<g data-name="d)" + std::to_string(k) + R"(_btn" data-frames=")" + frames + '"' +
           nine + R"(><rect data-hit="" x=")" + x + R"(" y="300" width="100" height="100"/>)" +
           R"(<g data-name="face_mc")" + nine + "/></g>" + R"(<g data-name="d)" +
           std::to_string(k) + R"(_mc")" + nine + "/>";
  }
  return row;
}

struct DialRow : ArtFixture {
  // Dials count from 1 in the art, while their values sit from index 0 in a Code.
  display::View& dial(int k) { return at("d" + std::to_string(k) + "_btn"); }
};

TEST_F(DialRow, TurnsThroughItsRangeEitherWayAndSaysWhenItGoesRound) {
  using enum Dials::Turning;
  // A row starts the first dial at `start` and lists its value after each tap, with `rounds` true
  // for the tap that wraps. In the first row, 3 goes to 4, then wraps to 0, then goes to 1, so
  // only the second tap says true. A Down dial wraps from its lowest value to its highest.
  struct Case {
    Dials dials;
    int start;
    std::vector<int> values;  // after each tap on the first dial
    std::vector<bool> rounds;
  };
  const Case cases[] = {
      {{.prefix = "d", .highest = 4}, 3, {4, 0, 1}, {false, true, false}},
      {{.prefix = "d", .lowest = 1, .highest = 6}, 5, {6, 1, 2}, {false, true, false}},
      {{.prefix = "d", .lowest = 1, .highest = 4, .turning = Down},
       2,
       {1, 4, 3},
       {false, true, false}},
      {{.prefix = "d", .highest = 8, .turning = Down}, 1, {0, 8, 7}, {false, true, false}},
  };
  load(dialRow("1"));
  for (const Case& c : cases) {
    // The other two dials start at the two ends of the range, so a turn that touched the wrong
    // value would show.
    Code entry{c.start, c.dials.lowest, c.dials.highest};
    c.dials.show(at("top"), entry);
    std::vector<int> values;
    std::vector<bool> rounds;
    for (size_t tap = 0; tap < c.values.size(); ++tap) {
      rounds.push_back(c.dials.turn(dial(1), entry));
      values.push_back(entry[0]);
      // Frames count from 1 whatever the range, so the lowest value is always on frame 1: for 1 to
      // 6 the value 6 is on frame 6, for 0 to 4 the value 4 is on frame 5.
      EXPECT_EQ(dial(1).frame(), entry[0] - c.dials.lowest + 1);
    }
    EXPECT_EQ(values, c.values) << c.dials.lowest << "-" << c.dials.highest;
    EXPECT_EQ(rounds, c.rounds);
    EXPECT_THAT(entry, ElementsAre(values.back(), c.dials.lowest, c.dials.highest));
    EXPECT_EQ(dial(3).frame(), c.dials.highest - c.dials.lowest + 1);
  }
}

TEST_F(DialRow, ShowTheValueOnAPictureInsideOrAViewBesideThem) {
  load(dialRow("1"));
  // With a picture named, the value 5 goes to frame 5 of the view inside the button; the button
  // and the view beside it stay on frame 1.
  const Dials inside{.prefix = "d", .lowest = 1, .highest = 9, .picture = "face_mc"};
  inside.show(at("top"), {4, 5, 6});
  EXPECT_EQ(at("d2_btn.face_mc").frame(), 5);
  EXPECT_EQ(at("d2_btn").frame(), 1);
  EXPECT_EQ(at("d2_mc").frame(), 1);

  const Dials beside{.prefix = "d", .highest = 8, .display = "_mc"};
  Code entry{0, 7, 2};
  // No show comes before this turn, yet the third dial's view ends on frame 3 for its value 2: a
  // turn redraws the whole row, not just the dial tapped.
  beside.turn(dial(2), entry);
  EXPECT_THAT(entry, ElementsAre(0, 8, 2));
  EXPECT_EQ(at("d2_mc").frame(), 9);
  EXPECT_EQ(at("d3_mc").frame(), 3);
  EXPECT_EQ(at("d2_btn").frame(), 1);
}

TEST_F(DialRow, ShownBesideThemTheValuesNeedNoButtons) {
  load(R"(<g data-name="board_mc"><g data-name="s1_mc" data-labels="a:1 b c"/>
          <g data-name="s2_mc" data-labels="a:1 b c"/></g>)");
  // Only two values are given, for the two views there are; from a lowest value of 0, the values 2
  // and 1 land on frames 3 and 2.
  Dials{.prefix = "s", .highest = 2, .display = "_mc"}.show(at("board_mc"), {2, 1});
  EXPECT_EQ(at("s1_mc").frame(), 3);
  EXPECT_EQ(at("s2_mc").frame(), 2);
}

TEST(Joined, WritesTheValuesAsNumbersBetweenSeparators) {
  EXPECT_EQ(play::joined({0, 0, 0}, "-"), "0-0-0");
  EXPECT_EQ(play::joined({12, 3}, ","), "12,3");
  // An empty list gives an empty string, with no stray separator.
  EXPECT_EQ(play::joined({}, "-"), "");
}

// A room of one place whose lock the test chooses.

struct Room final : play::RoomBody {
  // The number matches the rooms/10 folder that the fixture writes and the room number it plays.
  Room() : RoomBody(10, {"key05", "tip01", "juicer", "can_opener", "fruit_key"}) {}

  bool dial_pass_lock = false;
  // With every dial starting on 1, this takes two turns up on the first dial and one on the third.
  Code dial_pass_array{3, 1, 2};
  Code dial_input_array{1, 1, 1};
  // Counts the stages passed and so also picks the next solution to compare; at 2, the size of the
  // list below, none is left.
  int word_pass_lock = 0;
  // The second solution equals the starting entry, so an OK at the start shows that only the
  // current stage's solution counts.
  std::vector<Code> word_pass_array{{3, 1, 2}, {1, 1, 1}};
  Code word_input_array{1, 1, 1};
  Code board_input_array{0, 0, 0};

 private:
  void startGameSet() override {}
  int checkerHintNumberGet() const override { return 0; }
};

/// The place's main view shows "shut", then "open"; a lock whose dials go with the solution shows
/// "gone", which has none.
template <const play::DialLock<Room>& kLock>
class Panel final : public play::PlaceView {
 public:
  // One pattern serves the whole row; the handler receives the dial that was tapped.
  Panel() {
    onMainTap("d#_btn", &Panel::dialTurnBtnClick);
    onMainTap("ok_btn", &Panel::dialOkBtnClick);
  }

 private:
  // Redraws everything from the room's state, so it serves both on entry and after a change. The
  // frame is chosen before the dials are shown, because "gone" has no dials.
  void viewMainPlaceCheck() override {
    const bool hidden = kLock.once_solved == play::OnceSolved::Hidden;
    main().show(!ancestor<Room>().dial_pass_lock ? "shut" : hidden ? "gone" : "open");
    kLock.show(main());
  }

  // The redraw is handed to the turn as well, since a live lock can be solved by a turn without
  // any OK.
  void dialTurnBtnClick(View& dial) { kLock.turn(*this, dial, &Panel::viewMainPlaceCheck); }
  void dialOkBtnClick() { kLock.confirm(*this, &Panel::viewMainPlaceCheck); }
};

template <const play::StagedDialLock<Room>& kLock>
class StagedPanel final : public play::PlaceView {
 public:
  StagedPanel() {
    onMainTap("d#_btn", &StagedPanel::wordAlphabetBtnClick);
    onMainTap("ok_btn", &StagedPanel::wordOkBtnClick);
  }

 private:
  void viewMainPlaceCheck() override {
    // The stages passed, 0 to 2, go on frames 1 to 3.
    main().child("stage_mc").show(ancestor<Room>().word_pass_lock + 1);
    kLock.show(main());
  }

  // No redraw is handed over here: a stage is passed only on OK.
  void wordAlphabetBtnClick(View& dial) { kLock.turn(*this, dial); }
  void wordOkBtnClick() { kLock.confirm(*this, &StagedPanel::viewMainPlaceCheck); }
};

/// Its answers open `stage_mc` on frame 2 or 3, and the board beside it shows the values too.
template <const play::DialBoard<Room>& kBoard>
class BoardPanel final : public play::PlaceView {
 public:
  BoardPanel() { onMainTap("d#_btn", &BoardPanel::boardScaleCheck); }

 private:
  void viewMainPlaceCheck() override {
    const Room& room = ancestor<Room>();
    // The binding needs exactly two answers, one for each of the frames 2 and 3.
    const auto& [first, second] = kBoard.answers;
    const int frame = kBoard.holds(room, first) ? 2 : kBoard.holds(room, second) ? 3 : 1;
    main().child("stage_mc").show(frame);
    // The same values are drawn twice, on the views beside the buttons and on those of the same
    // names inside the board.
    kBoard.show(main());
    kBoard.show(main().child("board_mc"));
  }

  void boardScaleCheck(View& dial) { kBoard.turn(*this, dial, &BoardPanel::viewMainPlaceCheck); }
};

// Builds a data folder that borrows the real art and room 01 through links and adds its own room
// 10. The links are made from the old options.data_folder, so that path may be replaced only after
// them, and before the game is launched.
struct DialLocks : GameFixture {
  DialLocks() {
    fs::create_directory_symlink(options.data_folder / "art", data_.path() / "art");
    const fs::path folder = data_.path() / "rooms/10/art";
    fs::create_directories(folder);
    fs::create_directory_symlink(options.data_folder / "rooms/01", data_.path() / "rooms/01");
    // The first raw string has a dash in its delimiter because its text holds a closing bracket
    // followed by a quote, which would end a plain one. The dials and the OK button exist on
    // "shut" and "open" only. The unnamed stream closes at the end of the statement, so the file
    // is complete before the game reads it.
    std::ofstream(folder / "room.svg")
        << R"-(<svg id="fixture-room" style="--fruit:url(/art/fruits/apple.svg)">)-"
        << R"(<g id="fixture-place" data-name="place_mc" data-labels="main:1">)"
        << R"(<g data-name="main_mc" data-labels="shut:1 open gone">)" << dialRow("shut open")
        << R"(<rect data-hit="ok_btn" data-frames="shut open" x="120" y="450" width="100")"
        << R"( height="100"/><g data-name="stage_mc" data-labels="a:1 b c"/>)"
        << R"(<g data-name="board_mc"><g data-name="d1_mc" data-labels="a:1 b c d e"/>)"
        << R"(<g data-name="d2_mc" data-labels="a:1 b c d e"/>)"
        << R"(<g data-name="d3_mc" data-labels="a:1 b c d e"/></g></g></g></svg>)";
    options.data_folder = data_.path();
  }

  template <class Place>
  void enterRoom() {
    // The launch comes first because the classes are bound on the running game's stage. Both
    // bindings must be in place before the tap on play builds the room.
    launchToTitle();
    game->stage().classes().bind<Room>("fixture-room");
    game->stage().classes().bind<Place>("fixture-place");
    content().play_room_number = 10;
    play("tap play_btn; tick 51 => screen=play");
  }

  // The cast to a reference throws if the current room is not a Room, so a failed binding cannot
  // go unnoticed.
  Room& room() { return dynamic_cast<Room&>(*game->room()); }

 private:
  tools::TemporaryFolder data_;
};

// Leaves the rest at its defaults: judged on OK, hidden once solved, and opened with se_unlock01.
constexpr play::DialLock<Room> kOnOk{.dials = {.prefix = "d", .lowest = 1, .highest = 3},
                                     .entry = &Room::dial_input_array,
                                     .solution = &Room::dial_pass_array,
                                     .solved = &Room::dial_pass_lock};

// The entry goes to 3-1-1 and then 3-2-1. Both are refused, and neither refusal resets the dials.
TEST_F(DialLocks, OnOkRefuseAWrongEntryAloudAndKeepIt) {
  enterRoom<Panel<kOnOk>>();
  play(R"(tap d1_btn x2 => silent d1_btn=3
          tap ok_btn => se_button01 main_mc=shut
          tap d2_btn; tap ok_btn => se_button01 main_mc=shut)");
  EXPECT_THAT(room().dial_input_array, ElementsAre(3, 2, 1));
  EXPECT_FALSE(room().dial_pass_lock);
}

TEST_F(DialLocks, OnOkOpenOnTheSolutionAndTakeNoMoreTurnsOnceGone) {
  enterRoom<Panel<kOnOk>>();
  play("tap d1_btn x2; tap d3_btn => silent; tap ok_btn => se_unlock01 main_mc=gone d1_btn=absent");
  EXPECT_TRUE(room().dial_pass_lock);
}

// Names its own sound for opening, which is heard in place of se_unlock01.
constexpr play::DialLock<Room> kFrozen{.dials = {.prefix = "d", .lowest = 1, .highest = 3},
                                       .entry = &Room::dial_input_array,
                                       .solution = &Room::dial_pass_array,
                                       .solved = &Room::dial_pass_lock,
                                       .once_solved = play::OnceSolved::Frozen,
                                       .solved_sound = "se_object01"};

TEST_F(DialLocks, FrozenOnesKeepShowingTheSolutionAndIgnoreEveryTap) {
  enterRoom<Panel<kFrozen>>();
  play(R"(tap d1_btn x2; tap d3_btn; tap ok_btn => se_object01 main_mc=open d1_btn=3 d3_btn=2
          tap d1_btn => silent d1_btn=3; tap ok_btn => silent)");
  EXPECT_THAT(room().dial_input_array, ElementsAre(3, 1, 2));
}

constexpr play::DialLock<Room> kTurning{.dials = {.prefix = "d", .lowest = 1, .highest = 3},
                                        .entry = &Room::dial_input_array,
                                        .solution = &Room::dial_pass_array,
                                        .solved = &Room::dial_pass_lock,
                                        .once_solved = play::OnceSolved::Turning};

// After solving, the second dial goes to 2 and OK refuses 3-2-2, yet the view stays open. Two more
// turns take it over 3 back to 1, and OK accepts again.
TEST_F(DialLocks, StillTurningOnesJudgeEveryOkAgainAndStaySolved) {
  enterRoom<Panel<kTurning>>();
  play(R"(tap d1_btn x2; tap d3_btn; tap ok_btn => se_unlock01 main_mc=open
          tap d2_btn => silent d2_btn=2; tap ok_btn => se_button01 main_mc=open
          tap d2_btn x2; tap ok_btn => se_unlock01 main_mc=open)");
  EXPECT_TRUE(room().dial_pass_lock);
}

/// Counts down on views beside the buttons, and says when a dial goes round.
constexpr play::DialLock<Room> kLive{.dials = {.prefix = "d",
                                               .lowest = 1,
                                               .highest = 3,
                                               .display = "_mc",
                                               .turning = Dials::Turning::Down},
                                     .entry = &Room::dial_input_array,
                                     .solution = &Room::dial_pass_array,
                                     .solved = &Room::dial_pass_lock,
                                     .judged = play::Judged::Live,
                                     .once_solved = play::OnceSolved::Frozen,
                                     .round_sound = "se_button01"};

// Counting down from 1, the third dial goes 3, 2, 1 and then 3, 2; the sound comes on the wraps to
// 3. The first dial's turn from 1 to 3 both wraps and completes 3-1-2, so the two sounds come from
// one tap.
TEST_F(DialLocks, LiveOnesOpenOnTheTurnThatMatchesWithoutOk) {
  enterRoom<Panel<kLive>>();
  play(R"(tap d3_btn x3 => se_button01 d3_mc=1 main_mc=shut
          tap d3_btn x2 => se_button01 d3_mc=2 main_mc=shut)");
  EXPECT_THAT(room().dial_input_array, ElementsAre(1, 1, 2));
  play(R"(tap d1_btn => se_button01 se_unlock01 main_mc=open d1_mc=3
          tap d1_btn => silent d1_mc=3)");
  EXPECT_THAT(room().dial_input_array, ElementsAre(3, 1, 2));
}

constexpr play::StagedDialLock<Room> kWords{.dials = {.prefix = "d", .lowest = 1, .highest = 3},
                                            .entry = &Room::word_input_array,
                                            .solutions = &Room::word_pass_array,
                                            .stage = &Room::word_pass_lock};

// The first OK is refused although 1-1-1 is the second solution. Passing a stage keeps the entry,
// so the next OK judges 3-1-2 against 1-1-1 and refuses it until the dials are turned back.
TEST_F(DialLocks, StagedOnesPassAStageForEachSolutionInTurn) {
  enterRoom<StagedPanel<kWords>>();
  play(R"(tap ok_btn => se_button01 stage_mc=1
          tap d1_btn x2; tap d3_btn; tap ok_btn => se_unlock01 stage_mc=2 d1_btn=3
          tap ok_btn => se_button01 stage_mc=2
          tap d1_btn; tap d3_btn x2; tap ok_btn => se_unlock01 stage_mc=3)");
  EXPECT_EQ(room().word_pass_lock, 2);
  // Past the last stage nothing is left to compare, whatever the art still offers.
  play("tap ok_btn => silent stage_mc=3; tap d2_btn => silent d2_btn=2");
  EXPECT_EQ(room().word_pass_lock, 2);
}

// The answers are texts with the dials' values in order; "1-0-2" means the third dial on 2, which
// is frame 3.
constexpr play::DialBoard<Room> kBoard{.dials = {.prefix = "d", .highest = 4, .display = "_mc"},
                                       .entry = &Room::board_input_array,
                                       .answers = {"1-0-2", "1-1-0"}};

// From 1-0-2 the third dial moves on to 3, then four turns take it over 4, 0 and 1 back to 2, and
// the chime sounds again. At 1-1-2 nothing holds; three more turns reach 1-1-0, the second answer.
TEST_F(DialLocks, BoardsChimeOnEveryArrivalAtAnAnswerAndOpenOnlyWhileThere) {
  enterRoom<BoardPanel<kBoard>>();
  play(R"(tap d1_btn => silent stage_mc=1 d1_mc=2 board_mc.d1_mc=2
          tap d3_btn x2 => se_unlock01 stage_mc=2 board_mc.d3_mc=3
          tap d3_btn => silent stage_mc=1
          tap d3_btn x4 => se_unlock01 stage_mc=2 board_mc.d3_mc=3
          tap d2_btn => silent stage_mc=1
          tap d3_btn x3 => se_unlock01 stage_mc=3 board_mc.d3_mc=1)");
  EXPECT_THAT(room().board_input_array, ElementsAre(1, 1, 0));
}

}  // namespace
