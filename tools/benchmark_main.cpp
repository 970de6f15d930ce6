/*
 * Times zoom frames, the picture after a tap and the launch, and follows memory over repeated
 * play; the first argument picks one measurement for a run. Zoom, taps and memory play a
 * HeadlessGame through a player or driver, whose after_step hook draws or presents the steps as
 * they happen. The launch instead starts the real program and watches a framebuffer file. idle()
 * stands between timed parts, so that work the renderer can do ahead is not charged to them.
 * Failures travel as exceptions to main, which prints them and returns 1.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "desktop/sdl/mixer_audio.h"
#include "desktop/sdl/window.h"
#include "play/room_body.h"
#include "rooms/game.h"
#include "tools/driver.h"

// The measurements that need the game's insides. scripts/benchmark runs them with the rest.

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tools::HeadlessGame;

// About 24 steps a second, the game's pace.
constexpr auto kFrame = 41ms;
constexpr auto kBetweenTaps = 400ms;  // a brisk player

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so the caller's order survives the sort. The index is rounded down: of nine
// values the median is at index 4, and a share of 0.99 gives 7.92 and so index 7. The list must
// hold at least one value.
double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Lets the renderer work ahead as it would between frames, for `time` or until it is done.
void idle(HeadlessGame& game, Clock::duration time) {
  const Clock::time_point end = Clock::now() + time;
  while (Clock::now() < end) {
    // After a piece of work it sleeps for a frame, or for what is left of the time, as a running
    // game would call it once a frame. When nothing is left to hand out but the work is not
    // finished, it looks again every millisecond.
    const bool more = game.renderer().prepareAhead(game.stage().root());
    if (!more && game.renderer().prepared()) return;
    std::this_thread::sleep_for(more ? std::min<Clock::duration>(kFrame, end - Clock::now()) : 1ms);
  }
}

// The driver reports an error as text; as an exception it ends the measurement, because times from
// a script that went astray would mean nothing.
void run(tools::Driver& driver, const std::string& line) {
  const std::string error = driver.run(line).error;
  if (!error.empty()) throw tools::Failure(line + ": " + error);
}

// Cuts the line at "=>", so that checks are neither timed nor able to stop a run. A line without
// one stays whole.
std::string withoutExpectations(const std::string& line) { return line.substr(0, line.find("=>")); }

// Returns names and not views, so the list can still be walked after the taps have changed the
// screen.
std::vector<std::string> namesInReach(HeadlessGame& game, const std::string& within) {
  std::vector<std::string> names;
  for (const auto& target : tools::Reach(game.stage()).targets()) {
    if (target.view->parent()->path().ends_with(within)) names.push_back(target.view->name());
  }
  return names;
}

/// One picture with another over it, scaled and faded: the least that a zoom frame could cost.
double bareCompose(const display::Pose& pose) {
  // Made once, on the first call, and before the clock starts, so its cost stays out of the
  // figure.
  static const desktop::Surface target = desktop::makeSurface({720, 1280});
  display::Bitmap overview(720, 720), place(720, 720);
  std::ranges::fill(overview.pixels, 0xff806040);
  std::ranges::fill(place.pixels, 0xff406080);

  const Clock::time_point start = Clock::now();
  const desktop::Canvas canvas(cairo_create(target.get()));
  // Cairo takes its own reference to a source surface, so the temporary holder may go at the end
  // of the statement.
  cairo_set_source_surface(canvas.get(), desktop::surfaceOver(overview).get(), 0, 0);
  cairo_paint(canvas.get());
  desktop::transform(canvas.get(), pose.matrix());
  cairo_set_source_surface(canvas.get(), desktop::surfaceOver(place).get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas.get(), pose.alpha);
  return millisecondsSince(start);
}

void measureZoom() {
  double ours = 0, bare = 0, worst = 0;
  int frames = 0;
  for (const int room : rooms::built()) {
    HeadlessGame game({.cleared = room - 1, .house_adverts = false});
    tools::Player player(game);
    player.start();
    for (const std::string& place : namesInReach(game, "stage_mc.main_mc")) {
      // One draw and up to five seconds of work ahead come before the zoom, so that the frames are
      // timed with their pictures prepared.
      game.draw();
      idle(game, 5s);
      double place_ours = 0, place_bare = 0;
      // The hook counts only steps in which the stage shows "move", and pairs each with a bare
      // compose at the same pose. It holds references to this pass's sums, so the player must not
      // step again before the next pass replaces it.
      player.after_step = [&] {
        if (player.view("stage_mc").label() != "move") return;
        const Clock::time_point start = Clock::now();
        game.draw();
        place_ours += millisecondsSince(start);
        place_bare += bareCompose(player.view("zoom_mc").pose());
        ++frames;
      };
      player.go(place);
      // An overview shortcut lands in a close-up, which is left before the place.
      while (player.canReach("prev_btn")) player.back();
      player.back();
      // The worst is the highest ratio of a single place. The overall ratio divides the sums, so a
      // place with more or slower frames weighs more in it.
      worst = std::max(worst, place_ours / place_bare);
      ours += place_ours;
      bare += place_bare;
    }
  }
  std::printf("zoom frame: %.2f ms, %.2f times a bare compose (the worst place: %.2f)\n",
              ours / frames, ours / bare, worst);
}

/// Plays a room at 1080x1920. For each input it notes the slowest picture that the input brings,
/// through to the end of a zoom.
class TapTimer {
 public:
  TapTimer(int room, std::vector<double>& times)
      : game_({.screen = {1080, 1920},
               .cleared = room - 1,
               .house_adverts = false,
               .stand_ins = true}),
        times_(times) {
    // The way to the title runs before the hook is set and is not drawn by it. The next two
    // commands are drawn but not recorded; the tap on start_btn is the first to be timed.
    driver_.player().until("title_mc.play_btn");
    driver_.player().after_step = [this] { step(); };
    run(driver_, "tap title_mc.play_btn");
    run(driver_, "until start_btn");
    perform("tap start_btn");
    driver_.player().untilScreen("play");
  }

  /// Every place and everything that its main view offers, each for the first time.
  void tour() {
    for (const std::string& place : namesInReach(game_, "stage_mc.main_mc")) {
      perform("go " + place);
      for (const std::string& button : namesInReach(game_, "place_mc.main_mc")) {
        // The names were gathered on arrival, and an earlier tap may have put a button out of
        // reach since.
        if (!driver_.player().canReach(button)) continue;
        perform("tap " + button);
        // A button may lead straight to a nested close-up, which takes more than one step back.
        while (driver_.player().canReach("prev_btn")) perform("back");
      }
      // An overview shortcut lands in a close-up, which is left before the place.
      while (driver_.player().canReach("prev_btn")) perform("back");
      perform("back");
    }
  }

  void walk(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const std::string command = withoutExpectations(line);
      // Waiting is not an input, so it is run without an entry of its own, though its steps are
      // still drawn. "start" is left out because the constructor has already entered the room.
      if (command.starts_with("tick") || command.starts_with("until")) {
        run(driver_, command);
      } else if (tools::Driver::isCommand(command) && !command.starts_with("start")) {
        perform(command);
      }
    }
  }

 private:
  void perform(const std::string& command) {
    // The pause comes before the clock starts. It gives the renderer the time that it would have
    // between two taps of a player.
    idle(game_, kBetweenTaps);
    slowest_ = 0;
    began_ = Clock::now();
    run(driver_, command);
    times_.push_back(slowest_);
    if (slowest_ > kFrame.count()) {
      std::printf("  room %d, %s: %.0f ms\n", driver_.player().room().room_number, command.c_str(),
                  slowest_);
    }
  }

  void step() {
    game_.draw();
    // The first step's time includes handling the input: 10 ms of that and 20 ms of drawing count
    // as 30. The clock is set again after idle(), so waiting is not counted.
    slowest_ = std::max(slowest_, millisecondsSince(began_));
    idle(game_, kFrame);
    began_ = Clock::now();
  }

  // Must stay above driver_, which is built from it; members are made in the order of their
  // declaration.
  HeadlessGame game_;
  tools::Driver driver_{game_};
  std::vector<double>& times_;
  Clock::time_point began_;
  double slowest_ = 0;
};

/// Every built room, or only those named.
void measureTaps(const std::vector<int>& only) {
  std::vector<double> times;
  for (const int room : rooms::built()) {
    if (!only.empty() && std::ranges::find(only, room) == only.end()) continue;
    // The tour and the walkthrough each get a new game, so what one has prepared does not speed up
    // the other. Both add to the same list.
    TapTimer(room, times).tour();
    TapTimer(room, times).walk(tools::walkthroughOf(room));
  }
  std::printf(
      "tap to picture at 1080x1920, %zu taps: median %.1f ms, 99 in 100 within %.1f ms, worst %.1f "
      "ms\n",
      times.size(), percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1));
}

double mebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  // Reads word by word up to the field's name, colon included, and then the number after it, in
  // kibibytes: 2048 becomes 2. A field that is not there gives 0.
  for (std::string word; status >> word && word != field;) continue;
  status >> kibibytes;
  return kibibytes / 1024;
}

/// Plays all rooms three times, in the real window and with the real mixer.
void measureMemory() {
  desktop::Window window(display::Size{720, 1280});
  desktop::MixerAudio audio(desktop::dataFolder() / "sound");
  HeadlessGame game({.cleared = app::MainContent::ROOMS_MAX, .house_adverts = false});
  tools::Driver driver(game);
  audio.play("BGM_play01", 0, 9999);
  driver.player().after_step = [&] {
    window.present(game.stage());
    window.prepareAhead(game.stage());
    // The exchange empties the list, so a sound is passed on once and not again at the next step.
    // Only effects go through; the music was started above.
    for (const auto& [channel, sound] : std::exchange(game.audio.channels, {})) {
      if (sound.name.starts_with("SE_")) audio.play(sound.name, 0, 1);
    }
  };
  for (const char* round : {"one round", "two rounds", "three rounds"}) {
    for (const int room : rooms::built()) {
      run(driver, "until title_mc.play_btn");
      // The room is chosen while the title waits, before the walkthrough's own start. The three
      // lines after the walkthrough lead back to the title for the next room.
      game.content()->play_room_number = room;
      for (const std::string& line : tools::walkthroughOf(room))
        run(driver, withoutExpectations(line));
      for (const char* line : {"tick 48", "tap open_btn", "tap title_btn"}) run(driver, line);
    }
    // VmRSS is what is held now and VmHWM the highest so far. Growth from round to round is memory
    // that replaying the same rooms did not give back.
    std::printf("resident memory after %s: %.1f MiB (peak %.1f)\n", round, mebibytes("VmRSS:"),
                mebibytes("VmHWM:"));
  }
}

/// From starting `program` until the middle of Xvfb's `framebuffer` file changes.
void measureLaunch(char* program, const std::filesystem::path& framebuffer) {
  const size_t size = std::filesystem::file_size(framebuffer);
  const int file = ::open(framebuffer.c_str(), O_RDONLY | O_CLOEXEC);
  // The shared mapping shows what the other process writes, and volatile makes each poll read the
  // byte again.
  const auto* bytes =
      static_cast<const volatile char*>(::mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0));
  const auto drawn = [&] { return bytes[size / 8 * 4 + 400] != 0; };

  std::vector<double> times;
  char option[] = "--screen", screen[] = "720x1280";
  char* arguments[] = {program, option, screen, nullptr};
  for (int i = 0; i < 9; ++i) {
    while (drawn()) std::this_thread::sleep_for(1ms);
    // Taken before the spawn, so making the process counts as part of the launch.
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (::posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
      throw tools::Failure("cannot start the game");
    while (!drawn() && Clock::now() < start + 10s) std::this_thread::sleep_for(200us);
    // A run that draws nothing is given up after ten seconds and enters the list as about 10,000
    // ms.
    times.push_back(millisecondsSince(start));
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
  }
  std::printf("launch to the first frame: median %.0f ms, worst %.0f ms\n", percentile(times, 0.5),
              percentile(times, 1));
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "zoom") return measureZoom(), 0;
  if (what == "taps") {
    std::vector<int> only;
    for (int i = 2; i < argc; ++i) only.push_back(std::atoi(argv[i]));
    return measureTaps(only), 0;
  }
  if (what == "memory") return measureMemory(), 0;
  if (what == "launch" && argc == 4) return measureLaunch(argv[2], argv[3]), 0;
  std::cerr << "usage: benchmark zoom | taps [ROOM...] | memory | launch PROGRAM FRAMEBUFFER\n";
  return 2;
} catch (const std::exception& error) {
  std::cerr << "benchmark: " << error.what() << '\n';
  return 1;
}
