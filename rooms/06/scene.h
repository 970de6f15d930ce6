/*
 * Declares the checks that pose the room's clips; each takes the View to pose, so Table can reuse
 * them on its own clips.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/06/room.h"

namespace room06 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table"}) {}

  void viewRoomAllCheck() override;

  void viewPartsCheck(View& view) const;
  void viewMagnifyCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewPipeCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room06
