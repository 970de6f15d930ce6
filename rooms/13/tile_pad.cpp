/*
 * Collects one press from each tile and judges the entry when it is full. A tile's alpha doubles
 * as its pressed mark, so reset has to run before the first press.
 */
#include "rooms/13/tile_pad.h"

#include "play/room_body.h"

namespace room13 {

void TilePad::reset(display::View& holder, play::Code& entry) const {
  entry.clear();
  for (size_t number = 1; number <= buttons; ++number) {
    display::View& tile = holder.child(display::numbered("p", static_cast<int>(number), "_btn"));
    tile.makeSingleTarget();
    tile.setAlpha(0);
  }
}

bool TilePad::press(display::View& tile, play::Code& entry, const play::Code& solution) const {
  // A lit tile is already in the entry, so tapping it again adds nothing.
  if (tile.alpha() > 0) return false;
  entry.push_back(tile.number());
  tile.setAlpha(1);
  if (entry.size() < buttons) return false;
  if (entry == solution) return true;
  reset(*tile.parent(), entry);
  tile.ancestor<play::RoomBody>().soundPlaySet("se_button01");
  return false;
}

}  // namespace room13
