/*
 * Ties the room's classes to the names of the clips they drive; the exit's clip uses the shared
 * play::EscapeClip.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/09/left_wall.h"
#include "rooms/09/right_wall.h"
#include "rooms/09/table.h"

namespace room09 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋09本体_796");
  classes.bind<Scene>("シーン本体_797");
  classes.bind<LeftWall>("シーン_左壁_810");
  classes.bind<RightWall>("シーン_右壁_817");
  classes.bind<Table>("シーン_テーブル_849");
  classes.bind<play::EscapeClip>("右壁02_823");
}

}  // namespace room09
