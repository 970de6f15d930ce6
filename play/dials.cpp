#include "play/dials.h"

namespace play {

void Dials::show(display::View& holder, const Code& entry) const {
  int number = 0;
  for (const int value : entry) {
    display::View& dial = holder.child(display::numbered(prefix, ++number, "_btn"));
    dial.makeSingleTarget();
    (picture.empty() ? dial : dial.child(picture)).show(value - lowest + 1);
  }
}

void Dials::turn(display::View& dial, Code& entry) const {
  int& value = entry.at(dial.number() - 1);
  value = value >= highest ? lowest : value + 1;
  show(*dial.parent(), entry);
}

}  // namespace play
