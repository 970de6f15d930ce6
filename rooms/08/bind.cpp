/*
 * Ties the room's classes to the names of the clips they drive; unlike Table in room 07, none
 * needs a callback here.
 */
#include "display/classes.h"
#include "rooms/08/center.h"
#include "rooms/08/left_wall.h"
#include "rooms/08/right_wall.h"
#include "rooms/08/table.h"

namespace room08 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋08本体_748");
  classes.bind<Scene>("シーン本体_749");
  classes.bind<LeftWall>("シーン_左壁_760");
  classes.bind<Center>("シーン_中央_765");
  classes.bind<RightWall>("シーン_右壁_778");
  classes.bind<Table>("シーン_テーブル_793");
}

}  // namespace room08
