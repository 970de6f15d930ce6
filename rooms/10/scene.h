/*
 * Declares the drawing rules shared by the greenhouse's places. The caller supplies the view, so
 * Table can show the press and the frog just as the main picture does.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/10/room.h"

namespace room10 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_door", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  void viewJuicerCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewCabinetCheck(View& view) const;
  void viewDeviceCheck(View& view) const;
  void viewDecanterCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
};

}  // namespace room10
