#include "play/code.h"

#include "play/room_body.h"

namespace play {

bool confirm(const display::View& view, const Code& entry, const Code& solution) {
  if (entry != solution) view.ancestor<RoomBody>().soundPlaySet("se_button01");
  return entry == solution;
}

}  // namespace play
