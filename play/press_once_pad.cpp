/*
 * Runs attempts on pads whose alpha doubles as the pressed flag, so a lit pad ignores further
 * taps. A wrong OK and a press too many both end in fail(), which empties the entry and makes the
 * pads transparent again.
 */
#include "play/press_once_pad.h"

#include "play/room_part.h"

namespace play {

void PressOncePad::reset(View& holder, Code& entry) const {
  entry.clear();
  for (int number = 0; number < buttons; ++number) {
    View& button = holder.child(display::numbered("n", number, "_btn"));
    button.makeSingleTarget();
    button.setAlpha(0);
  }
}

void PressOncePad::press(View& button, Code& entry) const {
  if (button.alpha() > 0) return;
  entry.push_back(button.number());
  button.setAlpha(1);
  if (entry.size() > most_presses) fail(*button.parent(), entry);
}

bool PressOncePad::confirm(View& holder, Code& entry, const Code& solution) const {
  if (entry == solution) return true;
  fail(holder, entry);
  return false;
}

void PressOncePad::fail(View& holder, Code& entry) const {
  reset(holder, entry);
  holder.ancestor<RoomBody>().soundPlaySet("se_button01");
}

}  // namespace play
