#pragma once

#include "play/place_view.h"
#include "rooms/06/scene.h"

namespace room06 {

/// The workbench: the can, and the notebook that explains the engraving.
class Table final : public play::Place<Scene> {
 public:
  Table() {
    onMainCan(7, &Table::viewMainPlaceAllCheck);
    closeUp("book_btn");
  }

 private:
  void viewMainPlaceCheck() override {
    scene().viewCannedCheck(main());
    scene().viewMagnifyCheck(main("magnify_mc"));
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewPipeCheck(main("pipe_mc"));
  }
};

}  // namespace room06
