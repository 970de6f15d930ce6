/*
 * Binds the room, its scene and its five places to their display names, and gives the shared
 * play::EscapeClip type the name of this room's exit clip.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/18/ceiling.h"
#include "rooms/18/center.h"
#include "rooms/18/left_wall.h"
#include "rooms/18/table.h"
#include "rooms/18/terrace.h"

namespace room18 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋18本体_1339");
  classes.bind<Scene>("シーン本体_1340");
  classes.bind<LeftWall>("シーン_左壁_1355");
  classes.bind<Center>("シーン_中央_1361");
  classes.bind<Terrace>("シーン_テラス_1372");
  classes.bind<Table>("シーン_テーブル_1388");
  classes.bind<Ceiling>("シーン_天井_1396");
  classes.bind<play::EscapeClip>("左壁01_1356");
}

}  // namespace room18
