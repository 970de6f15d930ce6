/*
 * Ties the observatory's room, scene, three places and one escape clip to named display classes,
 * each C++ type under its own string.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/26/left_wall.h"
#include "rooms/26/right_wall.h"
#include "rooms/26/table.h"

namespace room26 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋26本体_1846");
  classes.bind<Scene>("シーン本体_1847");
  classes.bind<LeftWall>("シーン_左壁_1864");
  classes.bind<RightWall>("シーン_右壁_1874");
  classes.bind<Table>("シーン_テーブル_1896");
  classes.bind<play::EscapeClip>("右壁01_1875");
}

}  // namespace room26
