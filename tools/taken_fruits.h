#pragma once

#include <string>
#include <vector>

#include "play/room_body.h"
#include "tools/reach.h"

namespace tools {

/// The views that still show a fruit the player has taken: a `fruitN_mc` that is visible all the
/// way up, in the overview or in the place on show, and a `fruitN_btn` that a finger can reach.
/// A taken thing never shows again, so any of them is a fault of a view rule or of the art.
std::vector<std::string> takenFruitsOnShow(const play::RoomBody& room, const Reach& reach);

}  // namespace tools
