/*
 * Names the galley's four places and declares the read-only drawing checks they share, each
 * applied to whichever view the caller passes in.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/15/room.h"

namespace room15 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewJamCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCakeServerCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
};

}  // namespace room15
