/*
 * Declares the scene over the room's five places, with view methods that turn room state into what
 * a given view shows. Single-item checks are defined inline.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/18/room.h"

namespace room18 {

class Scene final : public play::Scene<Room> {
 public:
  Scene()
      : play::Scene<Room>({"p02_left", "p03_center", "p04_terrace", "p05_table", "p06_ceiling"}) {}

  void viewRoomAllCheck() override;

  void viewKeyCheck(View& view) const { viewItemVisibleCheck(view, "key12"); }
  void viewClosetCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewGlassCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }
  void viewCannedCheck(View& view) const;
  void viewFrogHandleCheck(View& view) const { viewItemVisibleCheck(view, "handle03"); }
  // Left out of viewRoomAllCheck: Center and Table draw the bottle when they draw their own main
  // views.
  void viewSirupCheck(View& view) const { viewItemVisibleCheck(view, "sirup01"); }
};

}  // namespace room18
