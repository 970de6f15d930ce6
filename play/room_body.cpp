#include "play/room_body.h"

#include <algorithm>

#include "play/fruit_counter.h"
#include "play/item_bar.h"

namespace play {

void RoomBody::setUp() {
  on(display::Event::Removed, this, &RoomBody::addEventBgmRemoveSet);
  startGameSet();
}

void RoomBody::itemsSet(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) item_array.emplace(name, kNotFound);
}

void RoomBody::menuSet(const std::array<std::string_view, MENU_MAX>& names) {
  std::ranges::copy(names, menu_array.begin() + 1);
}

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
  return use_item_num != 0 && menu_array.at(use_item_num) == name;
}

bool RoomBody::checkerUsingItem(std::string_view name) const {
  return itemState(name) == kHeld && itemUseCheck(name);
}

void RoomBody::itemGetSet(std::string_view name) {
  setItemState(name, kHeld);
  child<ItemBar>("menu_mc").menuViewSet();
  soundPlaySet("se_item_get");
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

void RoomBody::retire(std::string_view name, int state) {
  setItemState(name, state);
  itemUsedSet();
}

bool RoomBody::checkerGetFruit(int number) const {
  return number >= 1 && number <= FRUIT_MAX && fruit_array[number - 1] == 1;
}

void RoomBody::fruitGetSet(int number) {
  showEffect("FruitGet");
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
