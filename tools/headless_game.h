#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "desktop/folders.h"
#include "desktop/host.h"
#include "desktop/render/renderer.h"

namespace app {
class MainContent;
}
namespace play {
class RoomBody;
}

namespace tools {

/// A new empty folder, which goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Plays nothing and remembers what it was asked. A sound lasts until it is stopped.
class RecordingAudio final : public platform::Audio {
 public:
  struct Playing {
    std::string name;
    double volume;
  };

  std::map<platform::Channel, Playing> channels;
  std::vector<std::string> effects;  ///< As the game names them, in the order they were asked for.

  /// The volumes of the music's channels: none while there is no music.
  std::vector<double> music() const;

  std::optional<platform::Channel> play(const std::string& name, double volume, int) override;
  void setVolume(platform::Channel channel, double volume) override;
  void stop(platform::Channel channel) override { channels.erase(channel); }
  void stopAll() override { channels.clear(); }

 private:
  std::uint64_t played_ = 0;
};

/// The real game, art and store, without a window. Time moves only when it is told to.
class HeadlessGame final : private platform::Browser, private platform::Clock {
 public:
  struct Options {
    display::Size screen{720, 1280};
    std::filesystem::path save_folder = {};  ///< Empty: a temporary one.
    std::optional<int> cleared = {};         ///< Stored as the highest cleared room before launch.
    bool house_adverts = true;
    /// As in the window, a zoom may begin on rasters scaled from another size. Off, every frame
    /// is exact, whatever the painters' speed.
    bool stand_ins = false;
    std::string server = {};
    app::BuildSettings settings = app::configuredSettings();
    std::filesystem::path data_folder = desktop::dataFolder();
    platform::Adverts* adverts = nullptr;  ///< In place of the host's.
  };

  explicit HeadlessGame(Options options);

  // What has happened; the reader clears them.
  RecordingAudio audio;
  std::vector<std::string> opened;
  std::vector<std::string> mismatches;

  desktop::Host& host() { return host_; }
  display::Stage& stage() { return host_.stage(); }
  /// None on the loading screen.
  app::MainContent* content();
  /// None outside a room.
  play::RoomBody* room();
  /// The main content's label, or "loading" or "startup" before it has one.
  std::string screen();

  void tick(int frames = 1);
  /// Lets real time pass and network replies arrive, without a frame.
  void wait(int milliseconds);

  /// Brings the picture of the screen up to date.
  cairo_surface_t* draw();
  desktop::Renderer& renderer();

 private:
  void open(const std::string& url) override { opened.push_back(url); }
  std::int64_t millisecondsSinceEpoch() const override;

  TemporaryFolder temporary_;
  std::int64_t frames_ = 0;
  desktop::Host host_;
  desktop::Renderer::StandIns stand_ins_;
  std::optional<desktop::Renderer> renderer_;  // most runs draw nothing
  desktop::Surface picture_;
};

}  // namespace tools
