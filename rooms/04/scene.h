/*
 * The scene that room 4's places share. It names those places and declares viewRoomAllCheck for
 * the overview, beside const checks that read the Room and paint the view passed in.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/04/room.h"

namespace room04 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_sink", "p04_door", "p05_table", "p06_ceiling"}) {}

  void viewRoomAllCheck() override;

  void viewFrogCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewMeterCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewFramePartsCheck(View& view) const;
  void viewHookCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
};

}  // namespace room04
