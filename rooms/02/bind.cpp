/*
 * Ties symbol names to the classes of room 02; the door clip alone goes to a shared class,
 * `play::EscapeClip`, and not to one of the room's own.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/02/door.h"
#include "rooms/02/left_wall.h"
#include "rooms/02/sink.h"
#include "rooms/02/table.h"

namespace room02 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋02本体_456");
  classes.bind<Scene>("シーン本体_457");
  classes.bind<LeftWall>("シーン_左壁_472");
  classes.bind<Door>("シーン_ドア_492");
  classes.bind<Sink>("シーン_シンク_500");
  classes.bind<Table>("シーン_テーブル_507");
  classes.bind<play::EscapeClip>("ドア01_493");
}

}  // namespace room02
