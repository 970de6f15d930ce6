#pragma once

#include "play/room_body.h"

namespace play {

using display::Event;
using display::Frame;
using display::View;

/// A view somewhere inside a room.
class RoomPart : public View {
 protected:
  RoomBody& room() const { return ancestor<RoomBody>(); }
  void soundPlaySet(std::string_view name) const { room().soundPlaySet(name); }
};

}  // namespace play
