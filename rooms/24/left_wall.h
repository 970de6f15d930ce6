#pragma once

#include <string>

#include "play/device_turn.h"
#include "play/place_view.h"
#include "rooms/24/scene.h"

namespace room24 {

/// The mill's door, the frog miller at its grinder, the Delft plate and the pantry shelf's can.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    onMainTap("door_btn", &LeftWall::doorOpenCheck);
    onMainTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    closeUp("dish_btn");
    closeUp("canned_btn", &LeftWall::viewCannedCheck);
    onZoomTap("frog_handle_btn", &LeftWall::frogHandleCheck);
    onZoomTap("frog_turn_btn", &LeftWall::frogTurnCheck);
    onZoomTap("handle_btn", &LeftWall::itemHandleCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomCan(3, &LeftWall::viewCannedCheck);
  }

  /// The frog's clip calls this as each turn of the crank ends.
  void frogTurnFinishCheck() {
    kTurn.finish(*this, zoom());
    if (frog_turn_number < TURN_MAX) return;
    room().advance("handle08_1", Room::kFrogOpen);
    viewFrogAllCheck();
    soundPlaySet("se_open02");
  }

 private:
  static constexpr int TURN_MAX = 5;
  /// The grinder rests where each turn leaves it, so that the turns add up on its gauge.
  static constexpr play::DeviceTurn kTurn{.sound = "se_handle02"};

  void viewMainPlaceCheck() override {
    scene().viewFrogCheck(main("frog_mc"));
    scene().viewFruitVisibleCheck(main("fruit1_mc"));
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewMainPlaceAllCheck();
  }

  // The frog's grinder: the crank from the box fits it, and five turns in a row open its drawer.

  void frogHandleCheck() {
    if (!room().consume("handle08_1")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  /// The clip holds five turns. The crank stays in reach while one plays, so a tap during the
  /// fifth would ask for a sixth that isn't there: it is ignored, and the fifth opens the frog.
  void frogTurnCheck() {
    if (frog_turn_number >= TURN_MAX) return;
    ++frog_turn_number;
    kTurn.start(*this, zoom(), "turn" + std::to_string(frog_turn_number));
  }

  void itemHandleCheck() {
    room().itemGetSet("handle08_2");
    viewFrogAllCheck();
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewFrogAllCheck();
  }

  /// Every entry starts the count again: the five turns must be made in one stay.
  void viewFrogCheck() {
    frog_turn_number = 0;
    scene().viewFrogCheck(zoom());
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The pantry shelf's can.

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  int frog_turn_number = 0;  ///< Turns made since the close-up was entered.
};

}  // namespace room24
