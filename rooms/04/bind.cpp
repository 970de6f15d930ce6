/*
 * Registers room 4's own classes under the names their clips go by, one line to a class. The exit
 * door needs no class of its own here, so the shared EscapeClip is bound to it.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/04/ceiling.h"
#include "rooms/04/door.h"
#include "rooms/04/left_wall.h"
#include "rooms/04/sink.h"
#include "rooms/04/table.h"

namespace room04 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋04本体_560");
  classes.bind<Scene>("シーン本体_561");
  classes.bind<LeftWall>("シーン_左壁_576");
  classes.bind<Sink>("シーン_シンク_593");
  classes.bind<Door>("シーン_ドア_601");
  classes.bind<Table>("シーン_テーブル_604");
  classes.bind<Ceiling>("シーン_天井_609");
  classes.bind<play::EscapeClip>("ドア01_602");
}

}  // namespace room04
