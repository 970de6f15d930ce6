/*
 * Picks the frame of a holder from the room's state: frame 1 while shut, then its content, then
 * emptied.
 */
#include "play/scenery.h"

namespace play {

void Scenery::viewOpenOnFruit(View& view, int number, Frame emptied) const {
  view.show(room().checkerGetFruit(number) ? emptied : "fruit");
}

void Scenery::viewOpenOnItem(View& view, std::string_view item, Frame holding,
                             Frame emptied) const {
  // Found includes used, so an item spent elsewhere does not reappear here.
  view.show(room().checkerGetItem(item) ? emptied : holding);
}

void Scenery::viewFruitHolder(View& view, bool opened, int number) const {
  opened ? viewOpenOnFruit(view, number) : view.show(1);
}

void Scenery::viewItemHolder(View& view, bool opened, std::string_view item, Frame holding) const {
  opened ? viewOpenOnItem(view, item, holding) : view.show(1);
}

}  // namespace play
