/*
 * Gathers room 12's five places and the drawing rules they share. Each rule takes the view to
 * draw, because one object can be in sight from several places: the can opener shows on the left
 * wall, in the chair's close-up and at the table.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/12/room.h"

namespace room12 {

class Scene final : public play::Scene<Room> {
 public:
  Scene()
      : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table", "p06_skylight"}) {}

  void viewRoomAllCheck() override;

  void viewMagicHandCheck(View& view) const { viewItemVisibleCheck(view, "magic_hand"); }
  void viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }
  void viewCabinetCheck(View& view) const;
  void viewSkylightCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewCocoaMachineCheck(View& view) const;
  void viewMugCheck(View& view) const { viewItemVisibleCheck(view, "mug01"); }
  void viewFrogCheck(View& view) const;
  void viewTableLegFruitCheck(View& view) const;
};

}  // namespace room12
