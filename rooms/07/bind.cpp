/*
 * Ties the room's classes to the names of the clips they drive. The table's object clip also
 * receives coconutTurnFinishCheck, which is how the end of a turn gets back to Table.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/07/door.h"
#include "rooms/07/left_wall.h"
#include "rooms/07/sink.h"
#include "rooms/07/table.h"

namespace room07 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋07本体_704");
  classes.bind<Scene>("シーン本体_705");
  classes.bind<LeftWall>("シーン_左壁_720");
  classes.bind<Sink>("シーン_シンク_728");
  classes.bind<Door>("シーン_ドア_738");
  classes.bind<Table>("シーン_テーブル_742");
  classes.bind<play::EscapeClip>("ドア01_739");
  classes.bind<play::ObjectClip<Table>>("テーブル02_746", &Table::coconutTurnFinishCheck, "L", "R");
}

}  // namespace room07
