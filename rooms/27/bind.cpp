/*
 * Ties room 27's types to named display classes. The table's turning clip is also given a Table
 * method, turnFinishCheck, and the strings L and R; the other bindings take only a name.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/27/left_wall.h"
#include "rooms/27/right_wall.h"
#include "rooms/27/skylight.h"
#include "rooms/27/table.h"

namespace room27 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋27本体_1911");
  classes.bind<Scene>("シーン本体_1912");
  classes.bind<LeftWall>("シーン_左壁_1926");
  classes.bind<RightWall>("シーン_右壁_1956");
  classes.bind<Table>("シーン_テーブル_1980");
  classes.bind<Skylight>("シーン_天窓_1989");
  classes.bind<play::EscapeClip>("左壁06_ドア_1952");
  classes.bind<play::ObjectClip<Table>>("テーブル02_回転装置_1985", &Table::turnFinishCheck, "L",
                                        "R");
}

}  // namespace room27
