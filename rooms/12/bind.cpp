/*
 * Registers room 12's own classes and the shared play::EscapeClip with the display's class table,
 * each under one symbol name. The strings are lookup keys, so a renamed symbol has to be renamed
 * here too.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/12/center.h"
#include "rooms/12/left_wall.h"
#include "rooms/12/right_wall.h"
#include "rooms/12/skylight.h"
#include "rooms/12/table.h"

namespace room12 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋12本体_982");
  classes.bind<Scene>("シーン本体_983");
  classes.bind<LeftWall>("シーン_左壁_998");
  classes.bind<Center>("シーン_中央_1004");
  classes.bind<RightWall>("シーン_右壁_1013");
  classes.bind<Table>("シーン_テーブル_1019");
  classes.bind<Skylight>("シーン_天窓_1037");
  classes.bind<play::EscapeClip>("右壁01_1014");
}

}  // namespace room12
