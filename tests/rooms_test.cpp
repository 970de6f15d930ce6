/*
 * Holds each built room to the same rules, with the room number as the test parameter: its
 * walkthrough reaches the ending, its hints run without a gap, its targets suit a finger and its
 * opening view matches its cover. A last test reads the rooms' README tables and compares their
 * codes across rooms.
 */
#include <algorithm>
#include <fstream>
#include <regex>

#include "play/room_body.h"
#include "rooms/game.h"
#include "tests/support/game_fixture.h"
#include "tools/easel.h"

namespace {

struct Room : GameFixture, testing::WithParamInterface<int> {
  void playLines(const std::vector<std::string>& lines) {
    // Cuts a trailing # remark; without one, find gives npos and substr keeps the whole line.
    for (const std::string& line : lines) play(line.substr(0, line.find('#')));
  }
};

TEST_P(Room, ItsWalkthroughLeadsFromTheTitleToTheEndingAndOn) {
  const int room = GetParam();
  // With the room before it cleared, the title offers this one.
  options.cleared = room - 1;
  launch();
  playLines(tools::detoursOf(room));
  launch();
  playLines(tools::walkthroughOf(room));
  play("=> stage_mc=ending hint=0 music=off error_mc=hidden");
  EXPECT_EQ(content().checkerSavedRoomNumber(), room);
  if (room == app::MainContent::ROOMS_MAX) return;
  // Leaving takes 30 ticks, the change 1 and the opening curtains 21, hence 52.
  play("tap ending_mc.play_btn; tick 52 => screen=play play_mc=" + std::to_string(room + 1));
}

TEST_P(Room, ItsWalkthroughPassesEveryHintAndEachHasAPage) {
  options.cleared = GetParam() - 1;
  launch();
  std::set<int> hints;
  driver->player().after_step = [&] {
    if (game->room()) hints.insert(game->room()->checkerHintNumberGet());
  };
  playLines(tools::walkthroughOf(GetParam()));

  tools::Easel easel(false);
  const size_t pages = tools::hintsOfRoom(easel, GetParam()).size();
  // The set is sorted, so rbegin is the highest hint seen. A highest of n together with n + 1
  // distinct numbers from 0 up means that none was skipped.
  EXPECT_EQ(*hints.rbegin(), pages);
  EXPECT_EQ(hints.size(), pages + 1);  // with 0
}

TEST_P(Room, EveryViewDrawsAndOffersOnlyTargetsThatSuitAFinger) {
  tools::Easel easel(false);
  for (const tools::Tile& tile : tools::viewsOfRoom(easel, GetParam())) {
    easel.draw(tile, {72, 72});
    for (const auto& target : tools::Reach(easel.pose(tile).stage()).targets()) {
      EXPECT_FALSE(target.tooSmall()) << tile.caption << ": " << target.view->name();
    }
  }
}

TEST_P(Room, ItsCoverShowsTheOverviewAsTheRoomBegins) {
  // The title and the room list show the overview as it is drawn, so that must be the room's start.
  options.cleared = GetParam() - 1;
  launch();
  play("start");
  std::vector<std::string> differences;
  const std::function<void(const display::View&)> compare = [&](const display::View& view) {
    const std::vector<display::Placement>& placements = view.symbol().placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const display::View* child = view.placed(i);
      if (!child) continue;
      // Equal flags mean a mismatch, because one says visible and the other hidden: a child placed
      // as hidden that is visible gives true == true.
      if (child->visible() == placements[i].hidden) {
        differences.push_back(child->path() + (child->visible() ? " shows" : " is hidden"));
      } else if (child->visible() && !child->playing() && child->frame() != 1) {
        differences.push_back(child->path() + " stands on frame " + std::to_string(child->frame()));
      }
      // What lies inside a hidden child can't be seen, so it is not compared.
      if (child->visible()) compare(*child);
    }
  };
  compare(view("stage_mc.main_mc"));
  EXPECT_THAT(differences, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Built, Room, testing::ValuesIn(rooms::built()),
                         testing::PrintToStringParamName());

TEST(Rooms, ShareNoCode) {
  // A lock's solution, a board's answer written as the scene compares it, or a target sum.
  const std::regex row(
      R"(\| `(?:\w+_pass_array[^`]*|checker\w+Unlock|\w+_ans_number)` \| `([^`]+)` \|.*)");
  std::map<std::string, int> owners;
  for (const int room : rooms::built()) {
    std::ifstream readme(desktop::dataFolder() / tools::roomFolder(room) / "README.md");
    int locks = 0;
    std::smatch match;
    for (std::string line; std::getline(readme, line);) {
      if (!line.starts_with('|') || !std::regex_match(line, match, row)) continue;
      ++locks;
      std::string code = match[1];
      std::ranges::replace(code, '-', ',');  // "1-4-2" is the same code as "1,4,2"
      // try_emplace keeps the first owner: if room 3 has a code and room 7 repeats it, the entry
      // still says 3 and the check fails. A repeat within one room passes.
      EXPECT_EQ(owners.try_emplace(code, room).first->second, room) << code;
    }
    // Without this, a README that can't be opened, or whose rows no longer fit the pattern, would
    // pass unnoticed.
    EXPECT_GT(locks, 0) << "room " << room;
  }
}

}  // namespace
