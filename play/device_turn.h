#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "display/view.h"

namespace play {

/// How a place turns a device whose clip moves in segments (an `ObjectClip`): a segment plays
/// with the way back and the device's own buttons out of reach, and at its end, when the clip
/// calls the place back, they return and the clip goes back to rest, or stays where the segment
/// left it so that the turns add up.
struct DeviceTurn {
  /// The clip's still frame after a segment; none where it rests on the segment's last frame.
  std::optional<display::Frame> rest = std::nullopt;
  /// The clip's buttons that hide while a segment plays. The place's `prev_btn` always does.
  std::array<std::string_view, 2> hidden = {};
  /// Played as a segment starts.
  std::string_view sound = {};

  /// Plays `segment` of `clip`, a close-up of `place`.
  void start(display::View& place, display::View& clip, std::string_view segment) const;
  /// The end of a segment: the place's callback begins with this.
  void finish(display::View& place, display::View& clip) const;

 private:
  void reach(display::View& place, display::View& clip, bool reachable) const;
};

}  // namespace play
