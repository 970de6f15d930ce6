/*
 * Registers room 13's classes and the shared play::EscapeClip with the display's class table, one
 * symbol name to each, so that names here and in the artwork must agree.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/13/center.h"
#include "rooms/13/left_wall.h"
#include "rooms/13/right_wall.h"
#include "rooms/13/table.h"

namespace room13 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋13本体_1039");
  classes.bind<Scene>("シーン本体_1040");
  classes.bind<LeftWall>("シーン_左壁_1054");
  classes.bind<Center>("シーン_中央_1078");
  classes.bind<RightWall>("シーン_右壁_1086");
  classes.bind<Table>("シーン_テーブル_1101");
  classes.bind<play::EscapeClip>("右壁02_1088");
}

}  // namespace room13
