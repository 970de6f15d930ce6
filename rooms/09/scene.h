/*
 * Declares how the cellar's state is drawn onto a view that the caller supplies, so the main
 * picture and a close-up can share one rule.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/09/room.h"

namespace room09 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table"}) {}

  void viewRoomAllCheck() override;

  void viewWordCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewScrewdriverCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewGlassCheck(View& view) const;
};

}  // namespace room09
