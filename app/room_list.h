#pragma once

#include "app/screen.h"

namespace app {

/// Three pages of nine rooms. Any room up to the one after the highest cleared can be started.
class RoomList final : public Screen {
  static constexpr int LIST_MAX = 9;
  static constexpr int list_page_max = 3;
  static_assert(LIST_MAX * list_page_max >= MainContent::ROOMS_MAX);

  void setUp() override;
  void menuListViewSet();
  void viewSlot(View& slot);
  int checkerRoomNumber(const View& slot) const;
  void backBtnClick();
  void menuListSlideNextCheck();
  void menuListSlidePrevCheck();
  void turnTo(int page);
  void roomBtnClick(View& room_btn);
};

}  // namespace app
