/*
 * Declares the room's drawing checks; the const ones take the View to pose, so places can share
 * them with the main view.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/08/room.h"

namespace room08 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewBirdCheck(View& view) const;
  void viewSeesawCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room08
