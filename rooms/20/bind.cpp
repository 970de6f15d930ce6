/*
 * Binds room 20's classes to their clip names. The oven's heating clip also carries
 * ovenWarmFinishSet, which turns Heating into Heated, so the bake ends through this binding.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/20/left_wall.h"
#include "rooms/20/right_wall.h"
#include "rooms/20/table.h"

namespace room20 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋20本体_1456");
  classes.bind<Scene>("シーン本体_1457");
  classes.bind<LeftWall>("シーン_左壁_1469");
  classes.bind<RightWall>("シーン_右壁_1485");
  classes.bind<Table>("シーン_テーブル_1500");
  classes.bind<play::EscapeClip>("右壁01_1486");
  classes.bind<play::ObjectClip<Scene>>("部屋全体01_オーブン_加熱中_1460",
                                        &Scene::ovenWarmFinishSet, "heat");
}

}  // namespace room20
