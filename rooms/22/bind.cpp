/*
 * Binds the classes of the potter's shed to the symbol names they answer to; a symbol renamed in
 * the artwork has to be renamed here as well.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/22/center.h"
#include "rooms/22/left_wall.h"
#include "rooms/22/right_wall.h"
#include "rooms/22/table.h"

namespace room22 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋22本体_1583");
  classes.bind<Scene>("シーン本体_1584");
  classes.bind<LeftWall>("シーン_左壁_1600");
  classes.bind<Center>("シーン_中央_1613");
  classes.bind<RightWall>("シーン_右壁_1624");
  classes.bind<Table>("シーン_テーブル_1641");
  classes.bind<play::EscapeClip>("右壁07_ドア_1640");
}

}  // namespace room22
