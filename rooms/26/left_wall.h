#pragma once

#include <string>

#include "play/hold_control.h"
#include "play/place_view.h"
#include "rooms/26/scene.h"

namespace room26 {

/// The west side of the dome: the frog astronomer on its observing chair, the plate cabinet
/// beside it, the shelf of four mugs and the framed star chart.
class LeftWall final : public play::Place<Scene> {
 public:
  LeftWall() {
    closeUp("frog_btn", &LeftWall::viewFrogCheck);
    closeUp("cabinet_btn", &LeftWall::viewCabinetCloseCheck);
    closeUp("canned_btn", &LeftWall::viewCannedCheck)
        .in("cabinet")
        .backWith(&LeftWall::viewCabinetOpenCheck);
    closeUp("mug_btn", &LeftWall::viewMugCheck);
    closeUp("frame_btn");

    onZoomTap("frog_pot_btn", &LeftWall::frogPotSetCheck);
    onZoomTap("frog_cut_btn", &LeftWall::frogRopeCutCheck);
    onZoomDoor("frog", play::kSilent, &LeftWall::viewFrogBoxOpenCheck,
               &LeftWall::viewFrogBoxCloseCheck);
    onZoomTap("fruit1_btn", &LeftWall::fruit01GetCheck);
    onZoomDoor("cabinet", play::kHinged, &LeftWall::viewCabinetOpenCheck,
               &LeftWall::viewCabinetCloseCheck);
    onZoomCan(2, &LeftWall::viewCannedCheck);
  }

 private:
  static constexpr const char* kMugs[] = {"mug_G_btn", "mug_I_btn", "mug_S_btn", "mug_F_btn"};

  void viewMainPlaceCheck() override { scene().viewFrogCheck(main("frog_mc")); }

  // The frog's chair: a pot on the counterweight's pan lifts it to the eyepiece, and the rope
  // that ties its star box to the seat can then be cut.

  void frogPotSetCheck() {
    if (!room().consume("pot03")) return;
    viewFrogAllCheck();
    soundPlaySet("se_open02");
  }

  void frogRopeCutCheck() {
    if (!room().consume("scissors03")) return;
    viewFrogAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit01GetCheck() {
    room().fruitGetSet(1);
    viewFrogBoxOpenCheck();
  }

  void viewFrogCheck() { scene().viewFrogCheck(zoom()); }
  void viewFrogBoxOpenCheck() { viewOpenOnFruit(zoom(), 1); }
  void viewFrogBoxCloseCheck() { zoom().show("down"); }

  void viewFrogAllCheck() {
    viewFrogCheck();
    scene().viewRoomAllCheck();
  }

  // The plate cabinet beside the chair, with a can on its shelf.

  void viewCabinetCloseCheck() {
    zoom().show(1);
    scene().viewFrogCheck(zoom("frog_mc"));
    viewMugCheck();
  }

  void viewCabinetOpenCheck() {
    zoom().show("open");
    scene().viewFrogCheck(zoom("frog_mc"));
    scene().viewCannedCheck(zoom("canned_mc"));
    viewMugCheck();
  }

  void viewCannedCheck() { scene().viewCannedCheck(zoom()); }

  // The mugs, each lifted only while it is held, to show what lies under it. One let go hangs a
  // moment and is set down slowly, so that a quick tap still gives a glimpse of what it hides.
  // They lift alike in their own close-up and in the cabinet's, which both show them near.

  View& mugRow() const { return zoom("mugs_mc"); }

  void viewMugCheck() {
    for (const char* mug : kMugs) mugs.wire(mugRow().child(mug));
  }

  /// The letter in a mug button's name, which labels the close-up's view of that mug lifted.
  static std::string mugLetter(const View& mug) {
    const std::string& name = mug.name();
    const size_t letter = name.find('_') + 1;
    return name.substr(letter, name.find('_', letter) - letter);
  }

  void mugBtnPress(View& mug) { mugRow().show(mugLetter(mug)); }
  void mugBtnOut(View& mug) { mugRow().playFrom(mugLetter(mug) + "down"); }

  play::HoldControl mugs{this, &LeftWall::mugBtnPress, &LeftWall::mugBtnOut};
};

}  // namespace room26
