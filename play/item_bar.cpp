/*
 * Draws the item slots from the room's item states, and lets a press select or put down a held
 * item. menuViewSet() has to run after a state changes, as presses go by the use_flag it fills.
 * The selection lives in the room as use_item_num, a slot number, with 0 for none.
 */
#include "play/item_bar.h"

#include <utility>

namespace play {

void ItemBar::startSystemMenuSet() {
  for (int k = 1; k <= RoomBody::MENU_MAX; ++k) {
    slot(k).makeSingleTarget();
    slot(k).on(Event::Press, this, &ItemBar::menuBtnPressCheck);
  }
  menuViewSet();
}

void ItemBar::menuViewSet() {
  room().menuDataCheck();
  for (int k = 1; k <= RoomBody::MENU_MAX; ++k) {
    const std::string& item = room().menu_array[k];
    const int state = item.empty() ? kNotFound : room().itemState(item);
    use_flag[k] = state == kHeld;
    slot(k).setVisible(state > kNotFound);
    if (!slot(k).visible()) continue;
    slot(k).show(state >= kUsed ? "used" : Frame(1));
    slot(k).child("item_mc").show(item);
  }
  // Selected means held: a slot whose item left that state without itemUsedSet() lets go.
  if (room().use_item_num != 0 && !use_flag.at(room().use_item_num)) deselect();
}

void ItemBar::deselect() {
  const int selected = std::exchange(room().use_item_num, 0);
  if (selected != 0) slot(selected).child("back_mc").playFrom("deselect");
}

void ItemBar::menuBtnPressCheck(View& pressed) {
  const int number = pressed.number();
  if (!use_flag.at(number)) return;
  // Read before deselect() zeroes the number: a press on the lit slot only puts it out.
  const bool was_selected = room().use_item_num == number;
  deselect();
  if (was_selected) return;
  room().use_item_num = number;
  pressed.child("back_mc").playFrom("select");
  soundPlaySet("se_item_menu");
}

}  // namespace play
