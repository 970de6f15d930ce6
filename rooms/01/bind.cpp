/*
 * Ties symbol names to the classes that run them, so that the artwork of room 01 gets its
 * behaviour.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/01/left_wall.h"
#include "rooms/01/right_wall.h"
#include "rooms/01/sink.h"
#include "rooms/01/table.h"

namespace room01 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋01本体_54");
  classes.bind<Scene>("シーン本体_55");
  classes.bind<LeftWall>("シーン_左壁_70");
  classes.bind<Sink>("シーン_シンク_86");
  classes.bind<RightWall>("シーン_右壁_91");
  classes.bind<Table>("シーン_テーブル_104");
  classes.bind<play::EscapeClip>("左壁01_71");
  // Passes the end of the oven's "warm" animation to `ovenWarmFinishSet`; without it the oven
  // would stay at Heating.
  classes.bind<play::ObjectClip<Scene>>("部屋全体01_レンジ_60", &Scene::ovenWarmFinishSet, "warm");
}

}  // namespace room01
