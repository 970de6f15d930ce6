/*
 * Declares the drawing rules shared by the room's places. Each check takes the view to draw on and
 * only reads room state, so one rule serves main and close-up clips.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/14/room.h"

namespace room14 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table", "p05_canned"}) {}

  void viewRoomAllCheck() override;

  void viewCabinetCheck(View& view) const;
  void viewTeaCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewJarCheck(View& view) const;
  void viewTableCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room14
