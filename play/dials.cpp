/*
 * Draws a code on numbered dials, or on the views beside them, and steps one value when its dial
 * is tapped.
 */
#include "play/dials.h"

namespace play {

void Dials::show(display::View& holder, const Code& entry) const {
  int number = 0;
  for (const int value : entry) {
    const std::string button = display::numbered(prefix, ++number, "_btn");
    // Frames start at 1: with lowest 3, the value 5 is on frame 3.
    const int frame = value - lowest + 1;
    if (!display.empty()) {
      if (display::View* dial = holder.find(button)) dial->makeSingleTarget();
      holder.child(display::numbered(prefix, number, display)).show(frame);
      continue;
    }
    display::View& dial = holder.child(button);
    dial.makeSingleTarget();
    (picture.empty() ? dial : dial.child(picture)).show(frame);
  }
}

bool Dials::turn(display::View& dial, Code& entry) const {
  int& value = entry.at(dial.number() - 1);
  const bool up = turning == Turning::Up;
  // With 0 to 9, Up takes 9 to 0 and Down takes 0 to 9.
  const bool round = up ? value >= highest : value <= lowest;
  if (round) {
    value = up ? lowest : highest;
  } else {
    value += up ? 1 : -1;
  }
  show(*dial.parent(), entry);
  return round;
}

}  // namespace play
