/*
 * Binds the room, its scene, its four places and the escape clip to the names under which the
 * display classes look them up.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/19/center.h"
#include "rooms/19/left_wall.h"
#include "rooms/19/right_wall.h"
#include "rooms/19/table.h"

namespace room19 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋19本体_1399");
  classes.bind<Scene>("シーン本体_1400");
  classes.bind<LeftWall>("シーン_左壁_1413");
  classes.bind<Center>("シーン_中央_1422");
  classes.bind<RightWall>("シーン_右壁_1436");
  classes.bind<Table>("シーン_テーブル_1453");
  classes.bind<play::EscapeClip>("左壁01_1414");
}

}  // namespace room19
