#pragma once

#include "app/screen.h"

namespace app {

/// All that an ending knows of the room it lies in.
class EndedRoom {
 public:
  virtual int roomNumber() const = 0;

 protected:
  ~EndedRoom() = default;
};

/// Records the clear, and owns up when the record did not stick.
class Ending : public Screen {
 protected:
  void dataSaveErrorCheck(View& error_notice);

 private:
  void errorViewBtnClick();
  void errorCloseBtnClick();
  void errorWindowDeleteSet();

  View* error_mc = nullptr;
};

/// Leads to the next room.
class RoomEnding final : public Ending {
  void setUp() override { startEntrySet(); }
  void startEntrySet();
  void playBtnClick();
};

/// The last room's: leads back to the title.
class FinalEnding final : public Ending {
  void setUp() override { startEntrySet(); }
  void startEntrySet();
  void backBtnClick();
};

}  // namespace app
