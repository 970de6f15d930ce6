/*
 * Registers room 14's classes, its can among the places, and the shared play::EscapeClip with the
 * display's class table, each under the symbol name it answers to.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/14/can.h"
#include "rooms/14/left_wall.h"
#include "rooms/14/right_wall.h"
#include "rooms/14/table.h"

namespace room14 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋14本体_1104");
  classes.bind<Scene>("シーン本体_1105");
  classes.bind<LeftWall>("シーン_左壁_1116");
  classes.bind<RightWall>("シーン_右壁_1132");
  classes.bind<Table>("シーン_テーブル_1147");
  classes.bind<Can>("シーン_缶詰_1154");
  classes.bind<play::EscapeClip>("右壁01_1133");
}

}  // namespace room14
