/*
 * Works out which item of a chain a slot shows, and looks up an item's slot and place by its name.
 */
#include "play/item_slots.h"

namespace play {

std::string_view Slot::shown(const ItemStates& states) const {
  const auto state = [&](int index) { return states.find(items_[index])->second; };
  int index = 0;
  // Take A, then B at state 2: with A at 2, B shows once it is held and stays when used, but A
  // shows while B isn't found, or if A goes on to 3.
  while (index + 1 < count_ && state(index) == swap_states_[index + 1] &&
         state(index + 1) > kNotFound) {
    ++index;
  }
  return items_[index];
}

std::vector<std::string_view> ItemSlots::items() const {
  std::vector<std::string_view> all;
  for (const Slot& slot : slots_) {
    for (int k = 0; k < slot.size(); ++k) all.push_back(slot.item(k));
  }
  return all;
}

std::pair<int, int> ItemSlots::find(std::string_view item) const {
  for (int number = 1; number <= MENU_MAX; ++number) {
    const Slot& chain = slot(number);
    for (int k = 0; k < chain.size(); ++k) {
      if (chain.item(k) == item) return {number, k};
    }
  }
  return {0, 0};
}

int ItemSlots::slotOf(std::string_view item) const { return find(item).first; }

bool ItemSlots::isReturnable(std::string_view item) const {
  const auto [number, index] = find(item);
  return number != 0 && slot(number).isReturnable(index);
}

}  // namespace play
