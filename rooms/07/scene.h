/*
 * Declares the room's drawing checks, which are const and take the View to pose. One check can
 * therefore serve the main view, a place and a close-up without their rules drifting apart.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/07/room.h"

namespace room07 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_sink", "p04_door", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewMopCheck(View& view) const;
  void viewCaseCheck(View& view) const;
  void viewShelfBatteryCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewFlamingoCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewCoconutCheck(View& view) const;
};

}  // namespace room07
