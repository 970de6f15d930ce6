#pragma once

#include <string>

#include "play/hold_control.h"
#include "play/place_view.h"
#include "play/sequence.h"
#include "rooms/14/scene.h"

namespace room14 {

/// The wall beside the trunk: the closet, the cabinet, the cup of tea, and the frame where the
/// frog keeps its three wooden birds.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("closet_btn", &LeftWall::viewClosetCloseCheck);
    closeUp("cabinet_btn", &LeftWall::viewCabinetCloseCheck);
    closeUp("tea_btn", &LeftWall::viewTeaCheck);
    closeUp("frame_btn", &LeftWall::viewFrameCheck);
    closeUp("frog_btn", &LeftWall::viewFrogCheck).in("frame");
    onZoomDoor("closet_L", play::kHinged, &LeftWall::viewClosetLeftCheck,
               &LeftWall::viewClosetCloseCheck);
    onZoomDoor("closet_R", play::kHinged, &LeftWall::viewClosetRightCheck,
               &LeftWall::viewClosetCloseCheck,
               play::DoorGate::lock(&LeftWall::closetUnlocked, &LeftWall::closetInputViewCheck));
    onZoomTap("pot_btn", &LeftWall::itemPotCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomTap("cabinet_handle_btn", &LeftWall::cabinetHandleCheck);
    onZoomTap("cabinet_lock_btn", &LeftWall::lockedCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck,
               &LeftWall::viewCabinetCloseCheck);
    onZoomTap("fruit2_btn", &LeftWall::fruit02GetCheck);
    onZoomTap("tea_pot_btn", &LeftWall::teaPotCheck);
    onZoomTap("key_btn", &LeftWall::itemKeyCheck);
  }

 private:
  /// The lamp counts a bird's press as it goes down; the sixth is judged when it is let go.
  static constexpr play::SequenceLock<Room, play::Words> kBirds{.solution = &Room::frog_pass_array,
                                                                .solved = &Room::frog_pass_lock,
                                                                .lamp = "step_mc",
                                                                .solved_sound = "se_object01"};

  void viewMainPlaceCheck() override {
    scene().viewCabinetCheck(main("cabinet_mc"));
    scene().viewTeaCheck(main("tea_mc"));
    scene().viewFrogCheck(main("frog_mc"));
    viewSpoutCheck(main("spout_mc"));
  }

  // The closet: the teapot behind its left door, a kiwi behind the right, which has a code.

  bool closetUnlocked() const { return room().keta4_pass_lock; }

  /// The code widget lies on the shut closet, so a tap from beside the open left door shuts it.
  void closetInputViewCheck() {
    viewClosetCloseCheck();
    zoom("input_mc").setVisible(true);
  }

  void inputKeta4ClearCheck() override {
    zoom("input_mc").setVisible(false);
    soundPlaySet("se_unlock01");
  }

  void itemPotCheck() {
    room().itemGetSet("pot01");
    viewClosetLeftCheck();
  }

  /// The teapot's spout shows through the crack of the left door until the pot is taken.
  void viewSpoutCheck(View& view) const { scene().viewItemVisibleCheck(view, "pot01"); }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewClosetRightCheck();
  }

  void viewClosetCloseCheck() {
    zoom().show(1);
    scene().viewCabinetCheck(zoom("cabinet_mc"));
    viewSpoutCheck(zoom("spout_mc"));
  }

  void viewClosetLeftCheck() { viewOpenOnItem(zoom(), "pot01", "pot", "L"); }
  void viewClosetRightCheck() {
    viewOpenOnFruit(zoom(), 1, "R");
    viewSpoutCheck(zoom("spout_mc"));
  }

  // The cabinet, which has lost its handle.

  void cabinetHandleCheck() {
    if (!consumeOrRefuse("handle02")) return;
    viewCabinetCloseCheck();
    soundPlaySet("se_object01");
  }

  void fruit02GetCheck() {
    room().fruitGetSet(2);
    viewCabinetOpenCheck();
  }

  void viewCabinetCloseCheck() { scene().viewCabinetCheck(zoom()); }
  void viewCabinetOpenCheck() { viewOpenOnFruit(zoom(), 2); }

  // The cup, where the leaves settle once there is tea.

  void teaPotCheck() {
    if (!room().consume("pot01")) return;
    viewTeaCheck();
    soundPlaySet("se_drink01");
  }

  void viewTeaCheck() { scene().viewTeaCheck(zoom()); }

  // The frog in its frame, and its three birds, which sing high or low.

  void viewFrameCheck() { scene().viewFrogCheck(zoom("frog_mc")); }

  void viewFrogCheck() {
    scene().viewFrogCheck(zoom());
    if (zoom().frame() != 1) return;
    kBirds.reset(zoom(), frog_input_array);
    for (const char* bird : {"n1_mc", "n2_mc", "n3_mc"}) {
      for (const char* lever : {"up_btn", "down_btn"}) {
        frog_notes.wire(zoom(bird).child(lever));
      }
    }
  }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  void frogNoteBtnPress(View& lever) {
    View& bird = *lever.parent();
    const std::string direction = lever.name().substr(0, lever.name().find('_'));
    kBirds.record(zoom(), frog_input_array, direction + std::to_string(bird.number()));
    bird.show(direction);
  }

  void frogNoteBtnOut(View& lever) {
    lever.parent()->show(1);
    kBirds.judge(*this, zoom(), frog_input_array, &LeftWall::viewFrogAllCheck);
  }

  void itemKeyCheck() {
    room().itemGetSet("key07");
    viewFrogAllCheck();
  }

  play::Words frog_input_array;
  /// Each bird's two levers; a bird holds its pose while one of them is held down.
  play::HoldControl frog_notes{this, &LeftWall::frogNoteBtnPress, &LeftWall::frogNoteBtnOut};
};

}  // namespace room14
