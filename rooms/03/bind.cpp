/*
 * Ties symbol names to the classes of room 03, all of them the room's own; no shared clip class is
 * bound here.
 */
#include "display/classes.h"
#include "rooms/03/left_wall.h"
#include "rooms/03/right_wall.h"
#include "rooms/03/sink.h"
#include "rooms/03/table.h"

namespace room03 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋03本体_512");
  classes.bind<Scene>("シーン本体_513");
  classes.bind<LeftWall>("シーン_左壁_526");
  classes.bind<RightWall>("シーン_右壁_538");
  classes.bind<Sink>("シーン_シンク_541");
  classes.bind<Table>("シーン_テーブル_552");
}

}  // namespace room03
