#pragma once

#include "play/dials.h"
#include "play/hold_control.h"
#include "play/scene_body.h"
#include "rooms/27/room.h"

namespace room27 {

class Scene final : public play::Scene<Room> {
 public:
  /// The weather house's week board: a day's weather, sun, rain, snow or wind, on each dial. Its
  /// day windows show in every view of the house, so the dials turn the pictures beside them.
  static constexpr play::Dials kWeekBoard{
      .prefix = "d", .lowest = 1, .highest = 4, .display = "_mc"};

  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table", "p05_skylight"}) {}

  void viewRoomAllCheck() override;

  void viewMopCheck(View& view) const { viewItemVisibleCheck(view, "mop01"); }
  void viewDollCheck(View& view) const;
  void viewWordCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewFrogCheck(View& view) const;
  void viewTurnCheck(View& view) const;
  /// Where a wall shows them shut: the cabinet's key left in its lock, the cupboard's plate lit.
  void viewCabinetCheck(View& view) const { view.setVisible(room().checkerUsedItem("key19")); }
  void viewClosetCheck(View& view) const { view.setVisible(room().keta4_pass_lock); }
  /// The grimy skylight, and the dim, leaf-dappled light it lets down onto the desk.
  void viewSkylightCheck(View& view) const { view.setVisible(!room().skylight_clean_flag); }

  /// Makes the flaps `hint1_btn` ... of a panel show their print while they are held.
  void panelBtnSetting(View& view, int count);
  /// The mop serves the hood and the skylight, and is done with once it has served both.
  void itemMopUsedCheck();

 private:
  void panelHintBtnPress(View& flap) { flap.show("hint"); }
  void panelHintBtnOut(View& flap);

  play::HoldControl panel_hints{this, &Scene::panelHintBtnPress, &Scene::panelHintBtnOut};
};

}  // namespace room27
