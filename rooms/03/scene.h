/*
 * The shared drawing side of room 3. It names the room's places and declares checks that paint
 * whichever view they are given, so a place and its close-up can follow one rule.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/03/room.h"

namespace room03 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_sink", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewPaperCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewBowlCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewBoxCheck(View& view) const;
};

}  // namespace room03
