/*
 * Holds the tide-gauge puzzle and the drawing rules for the lighthouse room. LeftWall turns a
 * gauge through kBoard, which works on the room's board_input_array, and the redraw that follows
 * asks the two checker methods whether the new reading opens the bag or the chest.
 */
#pragma once

#include "play/dial_board.h"
#include "play/scene_body.h"
#include "rooms/11/room.h"

namespace room11 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  // Marks run from 0 to 4, so a gauge has five positions and five taps bring it back to where it
  // was.
  static constexpr int SCALE_MAX = 4;
  /// The tide gauges, and the two readings of the chart that open something: the bag's marks and
  /// the sea chest's.
  static constexpr play::DialBoard<Room> kBoard{
      .dials = {.prefix = "s", .highest = SCALE_MAX, .display = "_mc"},
      .entry = &Room::board_input_array,
      .answers = {"1-4-2", "3-2-4"}};

  void viewRoomAllCheck() override;

  // The index ties a reading to what it opens, so swapping the entries of kBoard.answers would
  // swap the bag and the chest.
  bool checkerFrogUnlock() const { return kBoard.holds(room(), kBoard.answers[0]); }
  bool checkerCaseUnlock() const { return kBoard.holds(room(), kBoard.answers[1]); }

  void viewBoardCheck(View& view) const { kBoard.show(view); }
  void viewFrogCheck(View& view) const;
  void viewFrogAllCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewHammerCheck(View& view) const { viewItemVisibleCheck(view, "hammer01"); }
  void viewDeviceCheck(View& view) const;
  void viewPlasterCheck(View& view) const;
};

}  // namespace room11
