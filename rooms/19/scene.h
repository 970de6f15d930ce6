/*
 * Declares how room 19's props are drawn: the const functions read the room and alter just the
 * view they are given, while viewRoomAllCheck redraws a chosen set in the main pictures.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/19/room.h"

namespace room19 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewBoardCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewWindowCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const { viewItemVisibleCheck(view, "can_opener"); }
  void viewSinkCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewCanisterCheck(View& view) const;
};

}  // namespace room19
