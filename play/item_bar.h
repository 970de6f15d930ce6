#pragma once

#include "play/room_part.h"

namespace play {

/// Five slots for the room's items. A slot is lit exactly while it is selected.
class ItemBar final : public RoomPart {
 public:
  void menuViewSet();
  void deselect();

 private:
  void setUp() override { startSystemMenuSet(); }
  void startSystemMenuSet();
  void menuBtnPressCheck(View& pressed);
  View& slot(int number) const { return child(display::numbered("m", number, "_btn")); }

  /// By slot: it shows a held item, and so takes a press.
  std::array<bool, RoomBody::MENU_MAX + 1> use_flag{};
};

}  // namespace play
