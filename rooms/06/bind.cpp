/*
 * Registers room 6's classes under the names of their clips, with the shared EscapeClip standing
 * in for a class of the exit door's own.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/06/left_wall.h"
#include "rooms/06/right_wall.h"
#include "rooms/06/table.h"

namespace room06 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋06本体_660");
  classes.bind<Scene>("シーン本体_661");
  classes.bind<LeftWall>("シーン_左壁_674");
  classes.bind<RightWall>("シーン_右壁_684");
  classes.bind<Table>("シーン_テーブル_698");
  classes.bind<play::EscapeClip>("右壁04_696");
}

}  // namespace room06
