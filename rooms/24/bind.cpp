/*
 * Registers the room's classes under their display names, and hands the two turning clips a
 * handler and the labels of their turns.
 */
#include "display/classes.h"
#include "play/object_clip.h"
#include "rooms/24/left_wall.h"
#include "rooms/24/right_wall.h"
#include "rooms/24/table.h"

namespace room24 {

void bind(display::Classes& classes) {
  classes.bind<Room>("部屋24本体_1719");
  classes.bind<Scene>("シーン本体_1720");
  classes.bind<LeftWall>("シーン_左壁_1737");
  classes.bind<RightWall>("シーン_右壁_1746");
  classes.bind<Table>("シーン_テーブル_1771");
  classes.bind<play::EscapeClip>("左壁01_1738");
  // The labels must match what frogTurnCheck builds, "turn" plus a number from 1 to TURN_MAX.
  classes.bind<play::ObjectClip<LeftWall>>("左壁02_カエル_1742", &LeftWall::frogTurnFinishCheck,
                                           "turn1", "turn2", "turn3", "turn4", "turn5");
  classes.bind<play::ObjectClip<RightWall>>("右壁05_マシン_1766",
                                            &RightWall::machineTurnFinishCheck, "L", "R");
}

}  // namespace room24
