/*
 * Runs the whole game without a window, for tools that drive it and look at its state. The
 * constructor builds a host around the recording audio and launches the game on its stage. From
 * then on frames pass only in tick, while wait lets real time go by for replies from the network.
 * content and room search the stage's tree afresh at each call, and the screen's name is read from
 * what they find.
 */
#include "tools/headless_game.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/main_content.h"
#include "play/room_body.h"
#include "rooms/game.h"

namespace tools {
namespace {

// Goes by type, not by name, and takes the first match. A null parent gives null, so the result of
// find can be passed straight in.
template <class T>
T* childOfClass(const display::View* parent) {
  if (!parent) return nullptr;
  for (display::View* child : parent->children()) {
    if (auto* typed = dynamic_cast<T*>(child)) return typed;
  }
  return nullptr;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "quill-haven-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs a writable string, which afterwards
  // holds the real path.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code doesn't throw when the removal fails; an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(path_, ignored);
}

std::vector<double> RecordingAudio::music() const {
  std::vector<double> volumes;
  for (const auto& [channel, playing] : channels) {
    if (playing.name.starts_with("BGM_")) volumes.push_back(playing.volume);
  }
  return volumes;
}

std::optional<platform::Channel> RecordingAudio::play(const std::string& name, double volume, int) {
  // Only the prefix changes: "SE_door" is noted as "se_door".
  if (name.starts_with("SE_")) effects.push_back("se" + name.substr(2));
  // Counts up before use, so channels start at 1 and a stopped one's number is not given out
  // again.
  const auto channel = platform::Channel{++played_};
  channels[channel] = {name, volume};
  return channel;
}

void RecordingAudio::setVolume(platform::Channel channel, double volume) {
  // Without the test, operator[] would bring a stopped channel back as an entry with no name.
  if (channels.contains(channel)) channels[channel].volume = volume;
}

// Members are set up in the header's order, not this list's: audio and temporary_ must stay
// declared before host_, which uses both. The host is then also gone before the folder is removed.
HeadlessGame::HeadlessGame(Options options)
    : host_({.application_id = options.settings.application_id,
             .screen = options.screen,
             .data_folder = options.data_folder,
             .save_folder = options.save_folder.empty() ? temporary_.path() : options.save_folder,
             .house_adverts = options.house_adverts},
            audio, *this, *this, [this](const std::string& what) { mismatches.push_back(what); }),
      stand_ins_(options.stand_ins ? desktop::Renderer::StandIns::Allowed
                                   : desktop::Renderer::StandIns::Never) {
  const platform::Device& own = host_.device();
  if (options.cleared) {
    app::SaveStore(own.storage.open(options.settings.application_id))
        .setCount(app::SaveStore::kCompleteNumber, *options.cleared);
  }
  options.settings.server = options.server;
  rooms::launch(stage(),
                {own.application, own.audio, own.storage, own.network, own.xml, own.web_view,
                 own.browser, options.adverts ? *options.adverts : own.adverts, own.clock},
                options.settings);
}

app::MainContent* HeadlessGame::content() {
  return childOfClass<app::MainContent>(stage().content().find("level_mc"));
}

play::RoomBody* HeadlessGame::room() {
  return content() ? childOfClass<play::RoomBody>(content()->find("play_mc")) : nullptr;
}

std::string HeadlessGame::screen() {
  if (!content()) return "loading";
  return std::string(content()->label().empty() ? "startup" : content()->label());
}

void HeadlessGame::tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Counted before the stage ticks, so the clock read during the first frame already stands one
    // frame on.
    ++frames_;
    stage().tick();
    host_.deliverAdvertNotices();
  }
}

void HeadlessGame::wait(int milliseconds) {
  using std::chrono::steady_clock;
  const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // The body comes before the test, so even a wait of 0 delivers once.
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    host_.deliverReplies();
    host_.deliverAdvertNotices();
  } while (steady_clock::now() < end);
}

std::int64_t HeadlessGame::millisecondsSinceEpoch() const {
  constexpr std::int64_t kLaunch = 1'800'000'000'000;
  // Depends on frames alone: wait does not move this clock, and the same ticks give the same times
  // in every run.
  return kLaunch + frames_ * 1000 / display::Stage::kFrameRate;
}

desktop::Renderer& HeadlessGame::renderer() {
  return renderer_ ? *renderer_ : renderer_.emplace(stand_ins_);
}

cairo_surface_t* HeadlessGame::draw() {
  // The surface is made once and stays this object's own; a later draw paints over the same
  // pixels.
  if (!picture_) picture_ = desktop::makeSurface(stage().screen());
  renderer().draw(stage().root(), stage().toSurface(stage().screen()), picture_.get());
  return picture_.get();
}

}  // namespace tools
