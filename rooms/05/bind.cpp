/*
 * Registers room 5's room, scene and places under the names of their clips, and gives the clip of
 * the exit door to the shared EscapeClip.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/05/center.h"
#include "rooms/05/left_wall.h"
#include "rooms/05/right_wall.h"
#include "rooms/05/table.h"

namespace room05 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋05本体_612");
  classes.bind<Scene>("シーン本体_613");
  classes.bind<LeftWall>("シーン_左壁_626");
  classes.bind<Center>("シーン_中央_635");
  classes.bind<RightWall>("シーン_右壁_644");
  classes.bind<Table>("シーン_テーブル_657");
  classes.bind<play::EscapeClip>("右壁02_649");
}

}  // namespace room05
