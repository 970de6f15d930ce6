#pragma once

#include <string_view>

namespace play {

/// What a door, drawer or lid sounds like. An empty name is silence.
struct DoorSounds {
  std::string_view opening, shutting;
};

constexpr DoorSounds kHinged{"se_open01", "se_open01"};
constexpr DoorSounds kSealed{"se_fridge_open", "se_fridge_close"};
constexpr DoorSounds kSilent{};

}  // namespace play
