#pragma once

#include "play/scene_body.h"
#include "rooms/23/room.h"

namespace room23 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewDeviceCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewWateringCanCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room23
