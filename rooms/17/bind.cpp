/*
 * Binds the room, its scene, its four places and the escape clip to the names under which the
 * display classes look them up.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/17/door.h"
#include "rooms/17/left_wall.h"
#include "rooms/17/right_wall.h"
#include "rooms/17/table.h"

namespace room17 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋17本体_1275");
  classes.bind<Scene>("シーン本体_1276");
  classes.bind<LeftWall>("シーン_左壁_1294");
  classes.bind<Door>("シーン_ドア_1314");
  classes.bind<RightWall>("シーン_右壁_1317");
  classes.bind<Table>("シーン_テーブル_1327");
  classes.bind<play::EscapeClip>("ドア01_1315");
}

}  // namespace room17
