#pragma once

#include "play/room_part.h"

namespace play {

/// A view that shows the room itself: the scene or a place. These are the usual shapes of its view
/// rules; each puts `view` on the frame that the room's state calls for.
class Scenery : public RoomPart {
 protected:
  /// The frame `label` while `condition` holds, and otherwise frame 1.
  static void viewWhile(View& view, bool condition, Frame label) {
    view.show(condition ? label : 1);
  }
  /// A shut door, drawer or lid.
  static void viewShut(View& view, bool unlocked) { viewWhile(view, unlocked, "unlock"); }

  /// An open one: "fruit" until fruit `number` is picked, and then `emptied`.
  void viewOpenOnFruit(View& view, int number, Frame emptied = "empty") const;
  /// The same for an item, which lies on the frame `holding`.
  void viewOpenOnItem(View& view, std::string_view item, Frame holding,
                      Frame emptied = "empty") const;

  /// What opens once and stays open: frame 1 until it is `opened`, and then as above.
  void viewFruitHolder(View& view, bool opened, int number) const;
  void viewItemHolder(View& view, bool opened, std::string_view item, Frame holding) const;
};

}  // namespace play
