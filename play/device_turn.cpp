/*
 * Hides a device's buttons while a segment plays and brings them back at its end.
 */
#include "play/device_turn.h"

#include "play/room_body.h"

namespace play {

void DeviceTurn::start(display::View& place, display::View& clip, std::string_view segment) const {
  reach(place, clip, false);
  clip.playFrom(segment);
  if (!sound.empty()) place.ancestor<RoomBody>().soundPlaySet(sound);
}

void DeviceTurn::finish(display::View& place, display::View& clip) const {
  // The jump comes first, so the buttons are looked up on the resting frame.
  if (rest) clip.show(*rest);
  reach(place, clip, true);
}

void DeviceTurn::reach(display::View& place, display::View& clip, bool reachable) const {
  place.child("prev_btn").setVisible(reachable);
  for (const std::string_view button : hidden) {
    // A device with fewer than two buttons leaves empty names in `hidden`.
    if (!button.empty()) clip.child(button).setVisible(reachable);
  }
}

}  // namespace play
