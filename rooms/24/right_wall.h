#pragma once

#include <array>
#include <string>

#include "play/device_turn.h"
#include "play/dial_lock.h"
#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/24/scene.h"

namespace room24 {

/// The Delft mark box on its ledge, the window on the tulip fields, the locked picture case, the
/// sack hoist under its tile frieze and the spare-parts shelf.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("device_btn", &RightWall::viewDeviceCheck);
    closeUp("window_btn", &RightWall::viewWindowCloseCheck);
    closeUp("frame_btn", &RightWall::viewFrameCheck);
    closeUp("machine_btn", &RightWall::viewMachineCheck);
    closeUp("shelf_btn", &RightWall::viewShelfCheck);
    onZoomTap("device_lock_btn", &RightWall::lockedCheck);
    onZoomTap("device_parts_btn", &RightWall::devicePartsCheck);
    onZoomTap("d#_btn", &RightWall::deviceMarkBtnClick);
    onZoomTap("ok_btn", &RightWall::deviceOkBtnClick);
    onZoomTap("scraper_btn", &RightWall::itemScraperCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);
    onZoomDoor("window", play::kHinged, &RightWall::viewWindowOpenCheck,
               &RightWall::viewWindowCloseCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);
    onZoomTap("frame_key_btn", &RightWall::frameKeyCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
    onZoomTap("machine_handle_btn", &RightWall::machineHandleCheck);
    onZoomTap("turn_L_btn", &RightWall::machineTurnCheck);
    onZoomTap("turn_R_btn", &RightWall::machineTurnCheck);
    onZoomTap("key_btn", &RightWall::itemKeyCheck);
    onZoomTap("parts_btn", &RightWall::itemPartsCheck);
  }

  /// The machine's clip calls this as each turn of its wheel ends.
  void machineTurnFinishCheck() {
    kTurn.finish(*this, zoom());
    kMachine.judge(*this, zoom(), machine_input_array, &RightWall::viewMachineAllCheck);
    viewSailCheck();
  }

 private:
  static constexpr int MARK_MAX = 5;
  /// Five dials of Delft marks, in the order of the plate's border.
  static constexpr play::DialLock<Room> kDevice{
      .dials = {.prefix = "d", .lowest = 1, .highest = MARK_MAX},
      .entry = &Room::device_input_array,
      .solution = &Room::device_pass_array,
      .solved = &Room::device_pass_lock};
  /// Six turns of the hoist, as the tiles over it show the sails going round.
  static constexpr play::SequenceLock<Room, play::Words> kMachine{
      .solution = &Room::machine_pass_array,
      .solved = &Room::machine_pass_lock,
      .lamp = "lamp_mc",
      .blink = "lamp_mc",
      .solved_sound = "se_key_drop"};
  static constexpr play::DeviceTurn kTurn{
      .rest = "input", .hidden = {"turn_L_btn", "turn_R_btn"}, .sound = "se_handle01"};

  void viewMainPlaceCheck() override {
    scene().viewDeviceCheck(main("device_mc"));
    scene().viewFrameCheck(main("frame_mc"));
    scene().viewMachineCheck(main("machine_mc"));
    scene().viewPartsCheck(main("parts_mc"));
  }

  // The mark box, which wants its missing knob before its dials turn.

  void devicePartsCheck() {
    if (!room().consume("parts09")) return;
    viewDeviceAllCheck();
    soundPlaySet("se_object01");
  }

  void deviceMarkBtnClick(View& dial) { kDevice.turn(*this, dial); }
  /// A wrong order is seen as well as heard: the frog painted on the box shakes its head.
  void deviceOkBtnClick() {
    kDevice.confirm(*this, &RightWall::viewDeviceAllCheck);
    if (!room().device_pass_lock) zoom("sign_mc").playFrom("miss");
  }

  void itemScraperCheck() {
    room().itemGetSet("scraper01");
    viewDeviceAllCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewDeviceAllCheck();
  }

  void viewDeviceCheck() {
    scene().viewDeviceCheck(zoom());
    if (zoom().label() != "input") return;
    kDevice.show(zoom());
    zoom("ok_btn").makeSingleTarget();
  }

  void viewDeviceAllCheck() {
    viewDeviceCheck();
    scene().viewRoomAllCheck();
  }

  // The window, always found shut.

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewWindowOpenCheck();
  }

  void viewWindowCloseCheck() {
    zoom().show(1);
    scene().viewFruitVisibleCheck(zoom("fruit5_mc"));
  }

  void viewWindowOpenCheck() { viewOpenOnFruit(zoom(), 5); }

  // The picture frame, locked until the machine drops its key.

  void frameKeyCheck() {
    if (!consumeOrRefuse("key17")) return;
    viewFrameAllCheck();
    soundPlaySet("se_unlock01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewFrameAllCheck();
  }

  void viewFrameCheck() { scene().viewFrameCheck(zoom()); }

  void viewFrameAllCheck() {
    viewFrameCheck();
    scene().viewRoomAllCheck();
  }

  // The hoist machine: the frog's crank fits it, and six turns of its wheel drop the key.

  void machineHandleCheck() {
    if (!room().consume("handle08_2")) return;
    viewMachineAllCheck();
    soundPlaySet("se_object01");
  }

  void machineTurnCheck(View& button) {
    const std::string turn = button.name() == "turn_L_btn" ? "L" : "R";
    kMachine.record(zoom(), machine_input_array, turn);
    kTurn.start(*this, zoom(), turn);
  }

  void machineTurnBtnReset() {
    kMachine.reset(zoom(), machine_input_array);
    viewSailCheck();
  }

  /// The painted sail stands where this attempt's turns have taken it, a quarter with the sun for
  /// each right turn and against it for each left; a fresh attempt starts it upright again.
  void viewSailCheck() {
    static constexpr std::array<display::Frame, 4> kSail{1, "right", "down", "left"};
    int quarters = 0;
    for (const std::string& turn : machine_input_array) quarters += turn == "R" ? 1 : 3;
    zoom("sail_mc").show(kSail[quarters % 4]);
  }

  void itemKeyCheck() {
    room().itemGetSet("key17");
    viewMachineAllCheck();
  }

  void viewMachineCheck() {
    scene().viewMachineCheck(zoom());
    if (zoom().label() != "input") return;
    for (const char* button : {"turn_L_btn", "turn_R_btn"}) zoom(button).makeSingleTarget();
    machineTurnBtnReset();
  }

  void viewMachineAllCheck() {
    viewMachineCheck();
    scene().viewRoomAllCheck();
  }

  // The shelf.

  void itemPartsCheck() {
    room().itemGetSet("parts09");
    viewShelfCheck();
    scene().viewRoomAllCheck();
  }

  void viewShelfCheck() { scene().viewPartsCheck(zoom("parts_mc")); }

  play::Words machine_input_array;  ///< The turns of this attempt, first first.
};

}  // namespace room24
