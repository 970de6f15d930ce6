#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// One playing of a sound. It is never reused, so stopping one that has ended does nothing.
enum class Channel : std::uint64_t {};

class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays the art's sound `name` ("SE_item_get", "BGM_play01") `times` times over, at a volume
  /// from 0 to 1. None when it cannot be played.
  virtual std::optional<Channel> play(const std::string& name, double volume, int times) = 0;
  virtual void setVolume(Channel channel, double volume) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

}  // namespace platform
