/*
 * Keeps a room's items and fruits, and answers the handlers that ask whether an item may be used.
 * A step here that changes an item's state also redraws the item bar, for which menuDataCheck()
 * works out what each slot shows. Use is judged by the selected slot, so those slot contents have
 * to be current.
 */
#include "play/room_body.h"

#include <algorithm>
#include <functional>

#include "play/fruit_counter.h"
#include "play/item_bar.h"

namespace play {

void RoomBody::setUp() {
  on(display::Event::Removed, this, &RoomBody::addEventBgmRemoveSet);
  // Each item needs its entry before startGameSet() runs, because itemState() treats a missing
  // name as a mismatch.
  for (const std::string_view name : item_slots.items()) item_array.emplace(name, kNotFound);
  startGameSet();
}

void RoomBody::menuDataCheck() {
  for (int k = 1; k <= MENU_MAX; ++k) menu_array[k] = item_slots.slot(k).shown(item_array);
  // A slot shows one item of its chain, so a held item that is not that one would be out of reach.
  for (const auto& [name, state] : item_array) {
    const std::string& shown = menu_array[item_slots.slotOf(name)];
    if (state == kHeld && shown != name) mismatch("holds \"" + name + "\" behind \"" + shown + '"');
  }
}

// Counts from 1, as 0 means that all is met: for {true, false, false} the first false is at index
// 1, so the result is 2.
int RoomBody::firstUnmet(std::initializer_list<bool> needs) {
  const auto unmet = std::ranges::find(needs, false);
  return unmet == needs.end() ? 0 : static_cast<int>(unmet - needs.begin()) + 1;
}

int RoomBody::itemState(std::string_view name) const {
  const auto item = item_array.find(name);
  if (item == item_array.end()) mismatch("has no item \"" + std::string(name) + '"');
  return item->second;
}

void RoomBody::setItemState(std::string_view name, int state) {
  itemState(name);  // an unknown name is a mismatch, not a new item
  item_array[std::string(name)] = state;
}

bool RoomBody::itemUseCheck(std::string_view name) const {
  // The selection is a slot, not an item, so it is compared through what that slot showed at the
  // last menuDataCheck().
  return use_item_num != 0 && menu_array.at(use_item_num) == name;
}

bool RoomBody::checkerUsingItem(std::string_view name) const {
  return itemState(name) == kHeld && itemUseCheck(name);
}

void RoomBody::itemGetSet(std::string_view name) {
  give(name);
  soundPlaySet("se_item_get");
}

void RoomBody::give(std::string_view name) {
  const int state = itemState(name);
  // A used item can come back only if it is returnable; one still held can never be given again.
  if (state == kHeld || (state >= kUsed && !isReturnable(name))) {
    mismatch("is given \"" + std::string(name) + "\" again");
  }
  setItemState(name, kHeld);
  child<ItemBar>("menu_mc").menuViewSet();
}

void RoomBody::itemUsedSet() {
  auto& menu_mc = child<ItemBar>("menu_mc");
  menu_mc.deselect();
  menu_mc.menuViewSet();
}

bool RoomBody::consume(std::string_view name, int state) {
  if (!checkerUsingItem(name)) return false;
  retire(name, state);
  return true;
}

bool RoomBody::trade(std::string_view used, std::string_view given, PickUpSound sound) {
  // The old item goes first: if both share a slot, the new one could otherwise be held behind it,
  // which menuDataCheck() rejects.
  if (!consume(used)) return false;
  if (sound == PickUpSound::Play) {
    itemGetSet(given);
  } else {
    give(given);
  }
  return true;
}

void RoomBody::retire(std::string_view name, int state) {
  setItemState(name, state);
  itemUsedSet();
}

void RoomBody::retireAfter(std::string_view tool, std::initializer_list<bool> done) {
  // Meant to be called after each of the steps. Once retired, the tool is no longer held, so a
  // later call changes nothing.
  if (itemState(tool) == kHeld && std::ranges::all_of(done, std::identity{})) retire(tool);
}

void RoomBody::advance(std::string_view name, int state) {
  if (itemState(name) < kUsed || state < kUsed) {
    mismatch("moves \"" + std::string(name) + "\" on before its use");
  }
  setItemState(name, state);
  child<ItemBar>("menu_mc").menuViewSet();
}

bool RoomBody::checkerGetFruit(int number) const {
  return number >= 1 && number <= FRUIT_MAX && fruit_array[number - 1] == 1;
}

void RoomBody::fruitGetSet(int number) {
  showEffect("FruitGet");
  // Fruits count from 1, so fruit 7 is element 6. A number out of range throws here, while
  // checkerGetFruit() just answers false.
  fruit_array.at(number - 1) = 1;
  child<FruitCounter>("fruit_mc").fruitGetCheck();
  soundPlaySet("se_fruit_get");
}

void RoomBody::showEffect(const std::string& id) {
  add(stage().library().symbol("art/play/effects.svg#" + id)).setPosition(pointer());
}

void RoomBody::bgmPlaySet() { ancestor<app::MainContent>().musicPlaySet(); }
void RoomBody::bgmStopSet() { ancestor<app::MainContent>().musicStopSet(); }

void RoomBody::soundPlaySet(std::string_view name) {
  ancestor<app::MainContent>().soundPlaySet(name);
}

}  // namespace play
