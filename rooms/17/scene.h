/*
 * Declares the scene over the room's four places, whose const view methods read the room and
 * change only the view passed in.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/17/room.h"

namespace room17 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_door", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewBoardCheck(View& view) const;
  // Separate from viewBoardCheck so that LeftWall can refresh this part while the right door is
  // open.
  void viewBoardCapOpenerCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewPaperCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewTableCheck(View& view) const;
  void viewTableJarCheck(View& view) const;
  void viewTableStainCheck(View& view) const;
};

}  // namespace room17
