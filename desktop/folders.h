#pragma once

#include <filesystem>

namespace desktop {

/// Holds art/, sound/ and rooms/. It is found from the program's own place, built or installed.
std::filesystem::path dataFolder();

/// The game's folder below the XDG data folder.
std::filesystem::path saveFolder();

}  // namespace desktop
