/*
 * Drives the screens around the rooms: launch, title, room list, how-to, options, sound and the
 * endings, mostly by scripts that count frames. What a test sets in options or writes to the save
 * folder must be there before the launch that is to read it. The ending tests swap in a temporary
 * data folder whose rooms 26 and 27 consist of an ending, so that it is reached without playing a
 * room.
 */
#include <fstream>

#include "app/endings.h"
#include "tests/support/game_fixture.h"
#include "tests/support/pixels.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

struct Screens : GameFixture {
  void storeSave(const std::string& text) {
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before the launch that follows.
    std::ofstream(saves.path() / (options.settings.application_id + ".save")) << text;
  }
};

TEST_F(Screens, FollowOneAnotherFrameByFrameFromLaunchToPlay) {
  launch();
  // Each change is checked on the tick before it and on the tick itself, so a change that comes
  // one frame early or late fails. From the tap, 29 + 1 + 21 ticks lead to play, the 51 that other
  // tests wait.
  play(R"(tick 50 => screen=loading; tick 1 => screen=startup
          tick 18 => screen=startup; tick 1 => screen=in_title
          tick 20 => screen=in_title; tick 1 => screen=title silent view_mc=error
          tap play_btn => screen=out_title se_start_chime
          tick 29 => screen=out_title; tick 1 => screen=in_play card_mc=1
          tick 21 => screen=play music=off)");
}

TEST_F(Screens, OnlyARoomsOpeningCurtainsPassATapOnWhatTheyHaveUncovered) {
  launch();
  // The title's curtains begin to open at tick 70 and are done at tick 91, so tick 80 is in the
  // midst of them.
  play("tick 80 => screen=in_title");
  EXPECT_FALSE(driver->player().canReach("title_mc.play_btn"));
  play(R"(until title_mc.play_btn => screen=title
          tap play_btn; tick 31 => screen=in_play card_mc=1)");
  EXPECT_FALSE(driver->player().canReach("start_btn"));
  play("tick 8 => screen=in_play");
  EXPECT_FALSE(driver->player().canReach("options_mc.open_btn"));
  play("tap start_btn => screen=in_play music=on card_mc=empty");
}

TEST_F(Screens, AreLaidOutByTheScreensRatioAndLeaveNoPixelUnpainted) {
  struct Case {
    display::Size screen;
    const char* header;
    double stage_top;  // in pixels
  };
  // Neighbouring heights pin where the header changes, as 1392 and 1391 do. The offsets fit a
  // stage of 2 by 3 at the foot of the screen: at 720 wide it is 1080 high, so 1392 leaves 312
  // above it. With the header hidden the rest is halved: 1164 leaves 84, giving 42.
  for (const auto& [screen, header, stage_top] :
       {Case{{720, 1392}, "long", 312}, Case{{720, 1391}, "full", 311},
        Case{{910, 1600}, "full", 235}, Case{{720, 1265}, "smart_info", 185},
        Case{{720, 1180}, "smart_info", 100}, Case{{720, 1166}, "info_only", 86},
        Case{{720, 1164}, "hidden", 42}, Case{{1024, 768}, "hidden", 0}}) {
    SCOPED_TRACE(screen.height);
    options.screen = screen;
    launchToTitle();
    play(std::string("=> header_mc=") + header);
    EXPECT_NEAR((game->stage().toSurface(screen) * content().toStage()).f, stage_top, 0.01);
    // Alpha is the top byte, so the smallest pixel value also has the lowest alpha; 0xff there
    // means that no pixel is even partly transparent.
    EXPECT_EQ(std::ranges::min(pixelsOf(game->draw())) >> 24, 0xffU);
  }
}

TEST_F(Screens, TheTitleOffersTheRoomAfterWhateverWasSaved) {
  // A saved number leads to the room after it, but never past 27; one too large for an int counts
  // as the last room, and a negative or unreadable one as none. The final literal is split because
  // a hex escape would otherwise swallow the E as another digit.
  const std::pair<const char*, int> kCases[] = {{"complete_number=4\n", 5},
                                                {"complete_number=27\n", 27},
                                                {"complete_number=99999999999\n", 27},
                                                {"complete_number=-3\n", 1},
                                                {"complete_number=many\n", 1},
                                                {"\x7f"
                                                 "ELF\x01",
                                                 1}};
  for (const auto& [save, room] : kCases) {
    storeSave(save);
    launchToTitle();
    EXPECT_EQ(view("title_mc.image_mc").frame(), room) << save;
    play("tap play_btn; tick 51 => screen=play");
    EXPECT_EQ(view("play_mc").frame(), room);
  }
}

TEST_F(Screens, TheRoomListOpensRoomsUpToTheNextAndKeepsItsPage) {
  options.cleared = 10;
  launchToTitle();
  // A page holds nine rooms, so r1 to r3 on the second page are rooms 10 to 12: cleared, next and
  // locked. Reopened from the title, the list is still on that page, which is why r1 starts room
  // 10.
  play(R"(tap rooms_btn => se_door_open prev_mc=hidden r9_btn=clear
          tap next_btn => se_door_open prev_mc=shown r1_btn=clear r2_btn=now r3_btn=1 r3_btn.image_mc=12
          tap r3_btn => se_lock01 screen=rooms
          tap next_btn => next_mc=hidden; tap prev_btn
          tap back_btn => se_door_close screen=title
          tap rooms_btn; tap r1_btn => se_start_chime screen=out_rooms
          tick 30 => play_mc=10)");
}

TEST_F(Screens, TheHowToWrapsAroundAndOpensOnItsFirstPage) {
  launchToTitle();
  // Back from p1 wraps to p3, and two steps forward pass p1 to p2.
  play(R"(tap howto_btn => se_btn_click01 howto_mc=p1
          tap prev_btn => se_btn_click01 howto_mc=p3; tap next_btn x2 => howto_mc=p2
          tap close_btn => se_btn_cancel howto_mc=hidden; tap howto_btn => howto_mc=p1)");
  EXPECT_FALSE(driver->player().canReach("play_btn"));
}

TEST_F(Screens, TheOptionsOpenLinksCloseAndQuit) {
  launchToTitle();
  play("tap open_btn => se_btn_click01 consent_btn=hidden option_mc.new_mc=hidden");
  EXPECT_THAT(linksFrom("website_btn"), ElementsAre(options.settings.website_url));
  EXPECT_THAT(linksFrom("privacy_btn"), ElementsAre(options.settings.privacy_url));
  // The same button closes the menu on the title but leaves the room for the title during play.
  play("tap title_btn => se_btn_cancel options_mc=close");
  play(
      "start; tap open_btn; tap title_btn => se_door_close screen=title music=off "
      "options_mc=close");
  play("tap open_btn; tap exit_btn");
  EXPECT_TRUE(game->host().exited());
}

TEST_F(Screens, TheSwitchesActAtOnceAndSurviveARestart) {
  launch();
  play(
      "start; tap open_btn; tap music_btn => silent music_btn.mute_mc=shown "
      "sound_btn.mute_mc=hidden");
  // Kept to show that muting lowers the volume of the running channel and that unmuting carries on
  // with it, without starting another.
  const auto music = game->audio.channels.begin();
  EXPECT_THAT(game->audio.music(), ElementsAre(0));
  play("tap music_btn");
  EXPECT_THAT(game->audio.music(), ElementsAre(0.8));
  EXPECT_EQ(game->audio.channels.begin(), music);

  play("tap sound_btn");
  EXPECT_EQ(game->audio.channels.size(), 1U);  // the effects are cut off
  launchToTitle();
  play("tap open_btn => sound_btn.mute_mc=shown music_btn.mute_mc=hidden");
  // The effect of the tap on open_btn still takes a channel, at volume 0.
  EXPECT_EQ(game->audio.channels.begin()->second.volume, 0);
}

TEST_F(Screens, NoSoundEverPlaysTwiceAtOnce) {
  launchToTitle();
  for (int i = 0; i < 2; ++i) {
    content().musicPlaySet();
    content().soundPlaySet("se_open01");
    content().soundPlaySet("se_lock01");
  }
  // One for the music and one for each of the two effects, though each was asked for twice.
  EXPECT_EQ(game->audio.channels.size(), 3U);
}

TEST_F(Screens, InTheBackgroundAllIsSilentAndStill) {
  launch();
  // The 50 ticks in the background must not advance the move, which needs just 10 in the
  // foreground to reach the zoom.
  play("start; tap p02_left; background; tick 50 => stage_mc=move");
  EXPECT_THAT(game->audio.channels, IsEmpty());
  play("foreground => music=on; tick 10 => stage_mc=zoom");
  // The music belongs to play, so returning to the foreground on the title must not start it.
  play("tap open_btn; tap title_btn; background; foreground => music=off");
}

/// Rooms 26 and 27 are nothing but their endings here.
class Endings : public Screens {
 protected:
  struct Room final : display::View, app::EndedRoom {
    // The parent is play_mc, whose frame is the room number.
    int roomNumber() const override { return parent()->frame(); }
  };

  Endings() {
    fs::create_directory_symlink(options.data_folder / "art", data_.path() / "art");
    addRoom("26", "room-ending");
    addRoom("27", "final-ending");
    fs::create_directory_symlink(options.data_folder / "rooms/01", data_.path() / "rooms/01");
    // Comes last, because the links above are made from the real data folder's path.
    options.data_folder = data_.path();
  }

  void enterRoom(int number) {
    launchToTitle();
    // Binding needs the launched game and has to precede the room's appearance; the name matches
    // the id in the written SVG.
    game->stage().classes().bind<Room>("fixture-room");
    content().play_room_number = number;
    play("tap play_btn; tick 51 => screen=play");
  }

 private:
  void addRoom(const std::string& nn, const std::string& ending) {
    const fs::path folder = data_.path() / "rooms" / nn / "art";
    fs::create_directories(folder);
    std::ofstream(folder / "room.svg")
        << R"-(<svg id="fixture-room" style="--fruit:url(/art/fruits/apple.svg)">)-"
        << R"(<use y="120" href="/art/screens/endings.svg#)" << ending << R"("/></svg>)";
  }

  tools::TemporaryFolder data_;
};

TEST_F(Endings, LeadToTheNextRoomOnceAndFromTheLastToTheTitle) {
  enterRoom(26);
  play("=> error_mc=hidden");
  const display::Point next = driver->player().pointOn("ending_mc.play_btn");
  // The point is taken once and tapped blindly, so the later taps land while the screen is already
  // leaving. They must not restart the 30 ticks or skip a room.
  for (int i = 0; i < 3; ++i) driver->player().tap(next);
  play(R"(=> se_start_chime screen=out_play
          tick 30 => screen=change; tick 1 => screen=in_play play_mc=27
          until back_btn; tap back_btn => se_door_close screen=title image_mc=27)");
  // A fresh launch reads the record back from the save, where room 27's ending has raised it to
  // 27.
  launchToTitle();
  EXPECT_EQ(content().complete_number, 27);
}

TEST_F(Endings, AReplayLeavesTheRecordAlone) {
  options.cleared = 27;
  enterRoom(26);
  play("=> error_mc=hidden");
  EXPECT_EQ(content().checkerSavedRoomNumber(), 27);
}

TEST_F(Endings, OwnUpToASaveThatFailedAndPlayGoesOn) {
  // A plain file stands where the save folder's parent should be, so the folder can't be created
  // and saving fails.
  std::ofstream(saves.path() / "file") << "in the way";
  options.save_folder = saves.path() / "file/folder";
  enterRoom(26);
  play(R"(tap error_btn => se_btn_click01 error_mc=error
          tap error_mc.close_btn => se_btn_cancel error_mc=hidden
          tap ending_mc.play_btn; until error_btn => play_mc=27
          tap back_btn => screen=title)");
}

}  // namespace
