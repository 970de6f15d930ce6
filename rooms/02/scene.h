/*
 * Gives the places of room 02 one set of drawing rules; views come in as arguments, so overview
 * and close-ups show the same state.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/02/room.h"

namespace room02 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_door", "p04_sink", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewCabinetCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewBowlCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room02
