/*
 * Declares the paint rules that the shed's places share, each applied to whichever view it is
 * given.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/22/room.h"

namespace room22 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewDialCheck(View& view) const;
  void viewDrawerCheck(View& view) const;
  void viewSideboardCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  // Paints the frog's view too, since viewFrogCheck passes its own on once the stick is used.
  void viewHoleCheck(View& view) const;
  void viewJarCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
};

}  // namespace room22
