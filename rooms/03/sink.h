#pragma once

#include "play/place_view.h"
#include "rooms/03/scene.h"

namespace room03 {

/// The vat holds a bowl of water, the can, and between them a key that both close-ups offer.
class Sink final : public play::Place<Scene> {
 public:
  Sink() {
    onMainTap("can_opener_btn", &Sink::itemCanOpenerCheck);
    onMainTap("fruit5_btn", &Sink::fruit05GetCheck);
    closeUp("bowl_btn", &Sink::viewBowlCheck);
    closeUp("canned_btn", &Sink::viewCannedCheck);
    onZoomTap("key_btn", &Sink::itemKeyCheck);
    onZoomTap("bowl_paper_btn", &Sink::bowlPaperCheck);
    onZoomCan(6, &Sink::viewCannedCheck);
  }

 private:
  void viewMainPlaceCheck() override {
    viewVatKeyCheck(main("key_mc"));
    scene().viewBowlCheck(main("bowl_mc"));
    scene().viewCannedCheck(main("canned_mc"));
    scene().viewCanOpenerCheck(main("can_opener_mc"));
    scene().viewFruitVisibleCheck(main("fruit5_mc"));
  }

  void itemCanOpenerCheck() {
    room().itemGetSet("can_opener");
    viewMainPlaceAllCheck();
  }

  void fruit05GetCheck() {
    room().fruitGetSet(5);
    viewMainPlaceAllCheck();
  }

  // The key.

  void itemKeyCheck() {
    room().itemGetSet("key01");
    viewVatKeyCheck(zoom("key_mc"));
  }

  void viewVatKeyCheck(View& view) { scene().viewItemVisibleCheck(view, "key01"); }

  // The bowl, whose water brings out the paper's pictures.

  void bowlPaperCheck() {
    if (!room().consume("paper01")) return;
    viewBowlCheck();
    soundPlaySet("se_water01");
  }

  void viewBowlCheck() {
    viewVatKeyCheck(zoom("key_mc"));
    scene().viewBowlCheck(zoom());
  }

  // The can.

  void viewCannedCheck() {
    viewVatKeyCheck(zoom("key_mc"));
    scene().viewCannedCheck(zoom());
  }
};

}  // namespace room03
