#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace app {

/// What the game keeps between runs. Every change is flushed at once.
class SaveStore {
 public:
  static constexpr const char* kCompleteNumber = "complete_number";
  static constexpr const char* kMusicMute = "music_mute";
  static constexpr const char* kSoundMute = "sound_mute";

  explicit SaveStore(std::unique_ptr<platform::Store> store) : store_(std::move(store)) {}

  /// 0 when absent, negative or no number; never above `most`.
  int count(const std::string& key, int most) const;
  /// False when absent.
  bool flag(const std::string& key) const { return store_->get(key) == "true"; }

  void setCount(const std::string& key, int value) { write(key, std::to_string(value)); }
  void invert(const std::string& key) { write(key, flag(key) ? "false" : "true"); }

 private:
  void write(const std::string& key, const std::string& value);

  std::unique_ptr<platform::Store> store_;
};

}  // namespace app
