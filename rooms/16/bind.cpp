/*
 * Pairs room 16's classes, and the shared EscapeClip used for a door on its left wall, with the
 * clip names they are bound to, which must match exactly.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/16/ceiling.h"
#include "rooms/16/center.h"
#include "rooms/16/left_wall.h"
#include "rooms/16/right_wall.h"
#include "rooms/16/table.h"

namespace room16 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋16本体_1211");
  classes.bind<Scene>("シーン本体_1212");
  classes.bind<LeftWall>("シーン_左壁_1227");
  classes.bind<Center>("シーン_中央_1248");
  classes.bind<RightWall>("シーン_右壁_1259");
  classes.bind<Table>("シーン_テーブル_1262");
  classes.bind<Ceiling>("シーン_天井_1272");
  classes.bind<play::EscapeClip>("左壁02_ドア_1234");
}

}  // namespace room16
