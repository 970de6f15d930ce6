/*
 * Finds labels in a clip's art, and ties the frames of "escape" to the sound and the ending.
 */
#include "play/object_clip.h"

namespace play {

const display::Label& labelOf(const View& clip, std::string_view label) {
  const display::Label* found = clip.symbol().findLabel(label);
  if (!found) throw display::Mismatch(clip.path() + " has no label \"" + std::string(label) + '"');
  return *found;
}

void EscapeClip::setUp() {
  const display::Label& escape = labelOf(*this, "escape");
  // An escape that starts at frame 40 sounds at 55.
  onFrame(escape.first + kSoundDelay, [this] { ancestor<PlaceView>().escapeSoundSet(); });
  onFrame(escape.last, [this] { ancestor<PlaceView>().goEndingCheck(); });
}

}  // namespace play
