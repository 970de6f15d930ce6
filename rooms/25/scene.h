#pragma once

#include "play/scene_body.h"
#include "rooms/25/room.h"

namespace room25 {

class Scene final : public play::Scene<Room> {
 public:
  Scene()
      : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table", "p06_ceiling"}) {}

  void viewRoomAllCheck() override;

  /// The bottle opener, from whichever view reaches it: the unopened soda goes in, true if it was
  /// chosen; lifted off, the opened bottle pops its cap into the tin.
  bool openerSodaSet();
  void openerSodaLiftSet();
  bool openerHoldsSoda() const;

  void viewCannedCheck(View& view) const;
  void viewBottleOpenerCheck(View& view) const;
  void viewOutletCheck(View& view) const;
  void viewSeesawCheck(View& view) const;
  void viewSpoonCheck(View& view) const;
  void viewBowlCheck(View& view) const;
  void viewGlassCheck(View& view) const;
};

}  // namespace room25
