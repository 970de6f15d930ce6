/*
 * The scene that room 5's places share. It names them and declares the checks that paint an
 * object's state into a given view, with viewRoomAllCheck covering the overview.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/05/room.h"

namespace room05 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewCannedCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewDrawerCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
};

}  // namespace room05
