/*
 * Declares the scene over the room's five places, with const view methods that a place can call
 * for its main view or its close-up.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/16/room.h"

namespace room16 {

class Scene final : public play::Scene<Room> {
 public:
  Scene()
      : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table", "p06_ceiling"}) {}

  void viewRoomAllCheck() override;

  void viewDeviceCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewMopCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
};

}  // namespace room16
