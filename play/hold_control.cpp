/*
 * Tells which half of a view the pointer is over, and pairs a button's press with the one release
 * or roll-out that ends it.
 */
#include "play/hold_control.h"

#include "play/room_body.h"

namespace play {

using display::Event;
using display::View;

Half pointerHalf(const View& view) {
  const display::Rect area = view.boundsIn(view);
  // The middle itself is right: from 0 with width 100, x 49 is left and 50 is right.
  return view.pointer().x < area.x + area.width / 2 ? Half::Left : Half::Right;
}

void HoldControl::wire(View& button) {
  held_.clear();
  button.makeSingleTarget();
  button.on(Event::Press, this, &HoldControl::pressed);
  button.on(Event::Release, this, &HoldControl::letGo);
  button.on(Event::RollOut, this, &HoldControl::letGo);
}

void HoldControl::pressed(View& button) {
  if (!options_.tool.empty() && !button.ancestor<RoomBody>().checkerUsingItem(options_.tool)) {
    return;
  }
  std::string path = button.path();  // before the press redraws, and perhaps takes, the button
  // Set after press_(), which may wire the button again and so clear held_.
  if (press_(button)) held_ = std::move(path);
}

void HoldControl::letGo(View& button) {
  if (held_.empty() || button.path() != held_) return;
  held_.clear();
  out_(button);
  if (!options_.release_sound.empty()) {
    button.ancestor<RoomBody>().soundPlaySet(options_.release_sound);
  }
}

}  // namespace play
