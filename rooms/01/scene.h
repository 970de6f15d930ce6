#pragma once

#include "play/scene_body.h"
#include "rooms/01/room.h"

namespace room01 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_sink", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewFrogCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewJarCheck(View& view) const;
  void viewOvenCheck(View& view) const;
  void viewGloveCheck(View& view) const;
  void viewCannedCheck(View& view) const;

  /// The oven is timed by its clip in the overview, which plays on wherever the player goes.
  void ovenWarmStartSet();
  void ovenWarmFinishSet();
};

}  // namespace room01
