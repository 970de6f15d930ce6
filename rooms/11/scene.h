#pragma once

#include "play/scene_body.h"
#include "rooms/11/room.h"

namespace room11 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_center", "p04_right", "p05_table"}) {}

  void viewRoomAllCheck() override;

  /// Whether the tide gauges stand where the chart puts the frog, or the sea chest.
  bool checkerFrogUnlock() const { return boardText() == kFrogAnswer; }
  bool checkerCaseUnlock() const { return boardText() == kCaseAnswer; }

  void viewBoardCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewFrogAllCheck(View& view) const;
  void viewBoxCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewHammerCheck(View& view) const { viewItemVisibleCheck(view, "hammer01"); }
  void viewDeviceCheck(View& view) const;
  void viewPlasterCheck(View& view) const;

 private:
  static constexpr std::string_view kFrogAnswer = "1-4-2";
  static constexpr std::string_view kCaseAnswer = "3-2-4";

  /// The gauges as the chart writes them: "1-4-2".
  std::string boardText() const;
};

}  // namespace room11
