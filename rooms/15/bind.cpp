/*
 * Pairs each of room 15's classes with the clip name it is bound to; the strings are lookup keys
 * and must match the clips' names exactly.
 */
#include "display/classes.h"
#include "rooms/15/center.h"
#include "rooms/15/left_wall.h"
#include "rooms/15/right_wall.h"
#include "rooms/15/table.h"

namespace room15 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋15本体_1156");
  classes.bind<Scene>("シーン本体_1157");
  classes.bind<LeftWall>("シーン_左壁_1170");
  classes.bind<Center>("シーン_中央_1185");
  classes.bind<RightWall>("シーン_右壁_1191");
  classes.bind<Table>("シーン_テーブル_1202");
}

}  // namespace room15
