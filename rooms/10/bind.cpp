/*
 * Pairs room 10's classes, and the shared EscapeClip, with string names in the class table. The
 * strings are plain data, so renaming a C++ class leaves them unchanged.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/10/door.h"
#include "rooms/10/left_wall.h"
#include "rooms/10/right_wall.h"
#include "rooms/10/table.h"

namespace room10 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋10本体_855");
  classes.bind<Scene>("シーン本体_856");
  classes.bind<LeftWall>("シーン_左壁_869");
  classes.bind<Door>("シーン_ドア_881");
  classes.bind<RightWall>("シーン_右壁_892");
  classes.bind<Table>("シーン_テーブル_902");
  classes.bind<play::EscapeClip>("ドア01_882");
}

}  // namespace room10
