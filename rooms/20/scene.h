#pragma once

#include "play/scene_body.h"
#include "rooms/20/room.h"

namespace room20 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table"}) {}

  void viewRoomAllCheck() override;

  void viewFrogCheck(View& view) const;
  void viewClosetCheck(View& view) const;
  void viewSeesawCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewOvenCheck(View& view) const;

  /// The oven is timed by its clip in the overview, which plays on wherever the player goes.
  void ovenWarmStartSet();
  void ovenWarmFinishSet();
};

}  // namespace room20
