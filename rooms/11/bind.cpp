/*
 * Pairs room 11's classes, and the shared EscapeClip, with string names in the class table. The
 * names must stay distinct from room 10's, which follow the same pattern.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/11/center.h"
#include "rooms/11/left_wall.h"
#include "rooms/11/right_wall.h"
#include "rooms/11/table.h"

namespace room11 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋11本体_908");
  classes.bind<Scene>("シーン本体_909");
  classes.bind<LeftWall>("シーン_左壁_929");
  classes.bind<Center>("シーン_中央_952");
  classes.bind<RightWall>("シーン_右壁_959");
  classes.bind<Table>("シーン_テーブル_978");
  classes.bind<play::EscapeClip>("左壁01_930");
}

}  // namespace room11
