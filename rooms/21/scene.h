/*
 * Declares the paint rules that the submarine's places share.
 */
#pragma once

#include "play/scene_body.h"
#include "rooms/21/room.h"

namespace room21 {

class Scene final : public play::Scene<Room> {
 public:
  Scene() : play::Scene<Room>({"p02_left", "p03_right", "p04_table"}) {}

  void viewRoomAllCheck() override;

  // The caller chooses the view: Table passes both its main clip and its close-up's pliers to
  // viewPliersCheck, for instance.
  void viewFrogCheck(View& view) const;
  void viewLadderCheck(View& view) const;
  void viewJarCheck(View& view) const;
  void viewKeyKitCheck(View& view) const;
  void viewCanOpenerCheck(View& view) const;
  void viewCannedCheck(View& view) const;
  void viewCutleryCheck(View& view) const;
  void viewPliersCheck(View& view) const;
};

}  // namespace room21
