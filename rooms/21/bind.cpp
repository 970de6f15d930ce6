/*
 * Binds room 21's room, scene and three places to their clip names, along with the same EscapeClip
 * class that room 20 uses.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/21/left_wall.h"
#include "rooms/21/right_wall.h"
#include "rooms/21/table.h"

namespace room21 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋21本体_1507");
  classes.bind<Scene>("シーン本体_1508");
  classes.bind<LeftWall>("シーン_左壁_1523");
  classes.bind<RightWall>("シーン_右壁_1556");
  classes.bind<Table>("シーン_テーブル_1573");
  classes.bind<play::EscapeClip>("左壁06_ドア_1544");
}

}  // namespace room21
