#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/view.h"

namespace play {

/// A lock's solution, or what the player has entered. Letters are their character codes.
using Code = std::vector<int>;

/// The code of a lock of letters: letters("LRRL").
inline Code letters(std::string_view text) { return {text.begin(), text.end()}; }

/// The values as decimal numbers between `separator`s: joined({1, 0, 4}, "-") is "1-0-4".
std::string joined(const Code& code, std::string_view separator);

/// Whether `entry` opens the lock that `view` is part of. A wrong one is refused aloud.
[[nodiscard]] bool confirm(const display::View& view, const Code& entry, const Code& solution);

}  // namespace play
