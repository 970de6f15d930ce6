#pragma once

#include "play/hold_control.h"
#include "play/place_view.h"
#include "rooms/25/scene.h"

namespace room25 {

/// The dressing table under the bulb-lit mirror: the bottle opener on the wall with its cap
/// catcher, and the toy seesaw on the prop box that hides the star key.
class Center final : public play::Place<Scene> {
 public:
  Center() {
    // The open box holds the key and the papaya within reach from the table and up close.
    onMainTap("fruit3_btn", &Center::fruit03GetCheck);
    onMainTap("key_btn", &Center::itemKeyCheck);
    closeUp("opener_btn", &Center::viewOpenerCheck);
    closeUp("outlet_btn", &Center::viewOutletCheck);
    closeUp("seesaw_btn", &Center::viewSeesawCheck);

    onZoomTap("opener_soda_btn", &Center::openerSodaCheck);
    onZoomTap("soda_btn", &Center::itemSodaCheck);
    onZoomTap("crown_btn", &Center::itemCrownCheck);
    onZoomTap("seesaw_lock#_btn", &Center::lockedCheck);
    onZoomTap("seesaw_spoon_btn", &Center::seesawSpoonCheck);
    onZoomTap("key_btn", &Center::itemKeyCheck);
    onZoomTap("fruit3_btn", &Center::fruit03GetCheck);
  }

 private:
  /// The seesaw's state decides the whole view: the prop box stands open on "unlock".
  void viewMainPlaceCheck() override {
    scene().viewSeesawCheck(main());
    scene().viewBottleOpenerCheck(main("opener_mc"));
    scene().viewOutletCheck(main("outlet_mc"));
  }

  void fruit03GetCheck() {
    room().fruitGetSet(3);
    viewBoxAllCheck();
  }

  // The bottle opener: a bottle set in comes off opened, and its cap falls into the catcher.

  /// The tin's close-up sees the opener's mouth too, but not the bottle standing in it, so a
  /// bottle set in from there brings the opener's own close-up.
  void openerSodaCheck() {
    if (!scene().openerSodaSet()) return;
    if (zoom_place_code == "outlet") {
      moveZoomPlaceSet("opener_btn");
      scene().viewRoomAllCheck();
    } else {
      viewOpenerAllCheck();
    }
  }

  void itemSodaCheck() {
    scene().openerSodaLiftSet();
    viewOpenerAllCheck();
  }

  /// The overview sees the tin too, so it loses the cap with it.
  void itemCrownCheck() {
    room().itemGetSet("crown01");
    viewOutletCheck();
    scene().viewRoomAllCheck();
  }

  /// The opener's close-up looks down on the tin's rim, where the popped cap lands.
  void viewOpenerCheck() {
    scene().viewBottleOpenerCheck(zoom());
    scene().viewOutletCheck(zoom("outlet_mc"));
  }

  void viewOpenerAllCheck() {
    viewOpenerCheck();
    scene().viewRoomAllCheck();
  }

  void viewOutletCheck() {
    scene().viewOutletCheck(zoom());
    scene().viewBottleOpenerCheck(zoom("opener_mc"));
  }

  // The seesaw: a spoon for its plank, and a cap's weight on its right end to trip the box.

  void seesawSpoonCheck() {
    if (!room().consume("spoon01")) return;
    viewSeesawAllCheck();
    soundPlaySet("se_object01");
  }

  /// A press with the cap on the right end unlocks the box and holds nothing; any other press
  /// tips the plank for as long as it is held.
  bool seesawSpoonBtnPress() {
    if (play::pointerHalf(zoom()) == play::Half::Right && room().consume("crown01")) {
      viewSeesawAllCheck();
      soundPlaySet("se_unlock01");
      return false;
    }
    zoom().show("push");
    soundPlaySet("se_unlock01");
    return true;
  }

  void seesawSpoonBtnOut() { zoom().show("spoon"); }

  void itemKeyCheck() {
    room().itemGetSet("key18");
    viewBoxAllCheck();
  }

  /// The open box is in reach both in the main view and in the seesaw's close-up.
  void viewBoxAllCheck() {
    if (label() == "main") {
      viewMainPlaceAllCheck();
    } else {
      viewSeesawAllCheck();
    }
  }

  void viewSeesawCheck() {
    scene().viewSeesawCheck(zoom());
    if (zoom().label() == "spoon") seesaw.wire(zoom("seesaw_btn"));
  }

  void viewSeesawAllCheck() {
    viewSeesawCheck();
    scene().viewRoomAllCheck();
  }

  play::HoldControl seesaw{this,
                           &Center::seesawSpoonBtnPress,
                           &Center::seesawSpoonBtnOut,
                           {.release_sound = "se_button01"}};
};

}  // namespace room25
