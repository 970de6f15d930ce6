#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>

#include "desktop/owned.h"
#include "platform/audio.h"

namespace desktop {

/// Sound through SDL2_mixer, from `<name>.ogg` files. Without an audio device it plays nothing.
class MixerAudio final : public platform::Audio {
 public:
  explicit MixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override { close(); }

  /// Takes the device, unless it has tried already. The first sound does this by itself.
  void open();
  /// Gives the device back, so that no thread is left mixing silence.
  void close();

  std::optional<platform::Channel> play(const std::string& name, double volume, int times) override;
  void setVolume(platform::Channel channel, double volume) override;
  void stop(platform::Channel channel) override;
  void stopAll() override;

 private:
  enum class State { Closed, Open, Unavailable };
  /// More than there are effects, so that all can sound at once.
  static constexpr int kVoices = 64;

  std::optional<platform::Channel> playMusic(const std::string& file, double volume, int times);
  std::optional<platform::Channel> playEffect(const std::string& file, double volume, int times);
  std::optional<int> voiceOf(platform::Channel channel) const;

  std::filesystem::path folder_;
  State state_ = State::Closed;
  std::uint64_t played_ = 0;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<platform::Channel, kVoices> voices_{};  // what each of the mixer's voices played last
  Owned<Mix_Music, Mix_FreeMusic> music_;            // streamed, and one piece at a time
  platform::Channel music_channel_{};
};

}  // namespace desktop
