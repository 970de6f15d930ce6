/*
 * Binds the classes of the forest hollow to their symbol names, with the shared escape clip given
 * to a symbol of the right wall.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/23/center.h"
#include "rooms/23/left_wall.h"
#include "rooms/23/right_wall.h"
#include "rooms/23/table.h"

namespace room23 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋23本体_1654");
  classes.bind<Scene>("シーン本体_1655");
  classes.bind<LeftWall>("シーン_左壁_1672");
  classes.bind<Center>("シーン_中央_1693");
  classes.bind<RightWall>("シーン_右壁_1706");
  classes.bind<Table>("シーン_テーブル_1709");
  classes.bind<play::EscapeClip>("右壁01_1707");
}

}  // namespace room23
