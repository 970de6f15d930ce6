/*
 * Declares the drawing shared by the room's places: the const methods take the view to draw into,
 * so a place can pass its close-up or a child of its main view and get the same state in both.
 * kStill names Room's members by pointer and holds no game state itself.
 */
#pragma once

#include "play/dial_lock.h"
#include "play/scene_body.h"
#include "rooms/23/room.h"

namespace room23 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  /// The still's four dials, 1 to 6, which every view of the still shows as they stand.
  static constexpr play::DialLock<Room> kStill{
      .dials = {.prefix = "d", .lowest = 1, .highest = 6, .display = "_mc"},
      .entry = &Room::device_input_array,
      .solution = &Room::device_pass_array,
      .solved = &Room::device_pass_lock,
      .once_solved = play::OnceSolved::Frozen};

  void viewRoomAllCheck() override;

  void viewDeviceCheck(View& view) const;
  void viewColdCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewWateringCanCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewCannedCheck(View& view) const;
};

}  // namespace room23
