/*
 * Declares the drawing methods that the room's places share. Each const one takes its target view,
 * so one rule draws an object in the overview, a place's main view or a close-up.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/24/room.h"

namespace room24 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table"}) {}

  void viewRoomAllCheck() override;

  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewFrameCheck(View& view) const;
  void viewMachineCheck(View& view) const;
  void viewPartsCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewDishCheck(View& view) const;
};

}  // namespace room24
