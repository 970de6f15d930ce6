#pragma once

#include <string_view>

#include "play/code_widget.h"
#include "play/place_view.h"
#include "rooms/25/scene.h"

namespace room25 {

/// The wall by the stage door: the actor frog with its locket, the drinks fridge, the costume
/// wardrobe with the playbill pinned on it, and the shelf with the sweet dish.
class RightWall final : public play::Place<Scene> {
 public:
  RightWall() {
    closeUp("door_btn", &RightWall::viewDoorCheck).onTap("door_btn", &RightWall::doorOpenCheck);
    closeUp("frog_btn", &RightWall::viewFrogCloseCheck);
    closeUp("cold_btn", &RightWall::viewColdCloseCheck);
    closeUp("frame_btn");
    closeUp("hint_btn").in("frame");
    closeUp("shelf_btn", &RightWall::viewShelfCheck);

    onZoomTap("frog_input_btn", &RightWall::frogInputViewCheck);
    onZoomDoor("frog", play::kHinged, &RightWall::viewFrogOpenCheck,
               &RightWall::viewFrogCloseCheck);
    onZoomTap("spoon_btn", &RightWall::itemSpoonCheck);

    onZoomTap("cold_input_btn", &RightWall::coldInputViewCheck);
    onZoomDoor("cold", play::kSealed, &RightWall::viewColdOpenCheck,
               &RightWall::viewColdCloseCheck);
    onZoomTap("soda_btn", &RightWall::itemSodaCheck);
    onZoomTap("fruit4_btn", &RightWall::fruit04GetCheck);

    onZoomDoor("frame_G", play::kHinged, &RightWall::viewFrameGreenOpenCheck);
    onZoomDoor("frame_W", play::kHinged, &RightWall::viewFrameWhiteOpenCheck);
    onZoomTap("can_opener_btn", &RightWall::itemCanOpenerCheck);
    onZoomTap("fruit5_btn", &RightWall::fruit05GetCheck);

    onZoomTap("bowl_open_btn", &RightWall::bowlOpenCheck);
    onZoomTap("fruit6_btn", &RightWall::fruit06GetCheck);
  }

 private:
  static constexpr int COLOR_MAX = 4;

  void viewMainPlaceCheck() override {
    scene().viewSpoonCheck(main("spoon_mc"));
    scene().viewBowlCheck(main("bowl_mc"));
  }

  void viewDoorCheck() { scene().viewSpoonCheck(zoom("spoon_mc")); }

  // The actor frog, whose locket shuts on four coloured gels.

  void frogInputViewCheck() {
    auto& widget = zoom().child<play::ColorWidget>("input_mc");
    widget.color_max_number = COLOR_MAX;
    widget.setVisible(true);
  }

  void inputColor4ClearCheck() override {
    viewFrogCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemSpoonCheck() {
    room().itemGetSet("spoon01");
    viewFrogOpenCheck();
    scene().viewRoomAllCheck();
  }

  void viewFrogCloseCheck() {
    viewShut(zoom(), room().color4_pass_lock);
    scene().viewSpoonCheck(zoom("spoon_mc"));
  }

  void viewFrogOpenCheck() { viewOpenOnItem(zoom(), "spoon01", "spoon"); }

  // The drinks fridge, with its four-digit lock.

  void coldInputViewCheck() { zoom("input_mc").setVisible(true); }

  void inputKeta4ClearCheck() override {
    viewColdCloseCheck();
    soundPlaySet("se_unlock01");
  }

  void itemSodaCheck() {
    room().itemGetSet("soda01_1");
    viewColdOpenCheck();
  }

  void fruit04GetCheck() {
    room().fruitGetSet(4);
    viewColdOpenCheck();
  }

  void viewColdCloseCheck() { viewShut(zoom(), room().keta4_pass_lock); }

  void viewColdOpenCheck() {
    zoom().show("open");
    scene().viewItemVisibleCheck(zoom("soda_mc"), "soda01_1");
    scene().viewFruitVisibleCheck(zoom("fruit4_mc"));
  }

  // The costume wardrobe: a papaya behind its green door, the can opener behind its white one.

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewFrameWhiteOpenCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewFrameGreenOpenCheck();
  }

  void viewFrameGreenOpenCheck() { viewOpenOnFruit(zoom(), 5, "G"); }
  void viewFrameWhiteOpenCheck() { viewOpenOnItem(zoom(), "can_opener", "can_opener", "W"); }

  // The sweet dish on the shelf.

  void bowlOpenCheck() {
    room().bowl_open_flag = true;
    viewShelfAllCheck();
    soundPlaySet("se_object01");
  }

  void fruit06GetCheck() {
    room().fruitGetSet(6);
    viewShelfAllCheck();
  }

  void viewShelfCheck() { scene().viewBowlCheck(zoom()); }

  void viewShelfAllCheck() {
    viewShelfCheck();
    scene().viewRoomAllCheck();
  }
};

}  // namespace room25
