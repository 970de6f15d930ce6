#pragma once

#include "display/view.h"

namespace play {

/// Makes `button` a control that acts while it is held. `out` runs when the pointer lifts or slides
/// off, whether or not it went down there. Wiring it again changes nothing.
template <class Place, class Press, class Out>
void onHold(display::View& button, Place* place, Press press, Out out) {
  button.makeSingleTarget();
  button.on(display::Event::Press, place, press);
  button.on(display::Event::Release, place, out);
  button.on(display::Event::RollOut, place, out);
}

}  // namespace play
