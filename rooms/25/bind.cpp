/*
 * Registers the room's state, its scene and its five places under their display names.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/25/ceiling.h"
#include "rooms/25/center.h"
#include "rooms/25/left_wall.h"
#include "rooms/25/right_wall.h"
#include "rooms/25/table.h"

namespace room25 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋25本体_1782");
  classes.bind<Scene>("シーン本体_1783");
  classes.bind<LeftWall>("シーン_左壁_1799");
  classes.bind<Center>("シーン_中央_1809");
  classes.bind<RightWall>("シーン_右壁_1819");
  classes.bind<Table>("シーン_テーブル_1837");
  classes.bind<Ceiling>("シーン_天井_1845");
  // This clip takes a class from play, so no handler or labels of the room go with it.
  classes.bind<play::EscapeClip>("右壁_ドア_1829");
}

}  // namespace room25
