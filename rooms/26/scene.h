#pragma once

#include "play/dials.h"
#include "play/scene_body.h"
#include "rooms/26/room.h"

namespace room26 {

class Scene final : public play::Scene<Room> {
 public:
  /// The mugs are too small to handle from the overview, so a tap on them goes to their close-up.
  Scene()
      : play::Scene<Room>({"p02_left", "p03_right", "p04_table"},
                          {{.button = "mug_btn", .place = "p02_left"}}) {}

  /// The moon pot's three caps, each turning through the eight phases from the new moon.
  static constexpr int CAP_MAX = 8;
  static constexpr play::Dials kCaps{.prefix = "c", .lowest = 1, .highest = CAP_MAX};

  void viewRoomAllCheck() override;

  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewPotCheck(View& view) const;
};

}  // namespace room26
