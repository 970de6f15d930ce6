#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/endings.h"
#include "display/view.h"
#include "play/item_slots.h"

namespace play {

/// Whether an item handed over by a step makes the pick-up sound.
enum class PickUpSound { Play, None };

/// A room's whole puzzle state. It is made anew at every visit, and everything else in the room is
/// a view of it or a handler that changes it.
class RoomBody : public display::View, public app::EndedRoom {
 public:
  static constexpr int FRUIT_MAX = 7;
  static constexpr int MENU_MAX = ItemSlots::MENU_MAX;

  const int room_number;
  ItemStates item_array;
  std::array<int, FRUIT_MAX> fruit_array{};
  std::array<std::string, MENU_MAX + 1> menu_array;  ///< By slot; element 0 holds nothing.
  int use_item_num = 0;                              ///< The selected slot, or 0.
  int hint_view_number = 0;                          ///< The hint that has been paid for.

  // Items.

  /// Found: held, used or beyond.
  bool checkerGetItem(std::string_view name) const { return itemState(name) > kNotFound; }
  /// Held and selected.
  bool checkerUsingItem(std::string_view name) const;
  bool checkerUsedItem(std::string_view name) const { return itemState(name) == kUsed; }
  bool itemUseCheck(std::string_view name) const;
  int itemState(std::string_view name) const;
  /// May be picked up again after it was set down.
  bool isReturnable(std::string_view name) const { return item_slots.isReturnable(name); }

  /// Picks the item up, or takes back one that was set down, with "se_item_get".
  void itemGetSet(std::string_view name);
  /// As itemGetSet(), but silently: the step that hands the item over plays its own sound.
  void give(std::string_view name);
  /// Clears the selection and redraws the item bar.
  void itemUsedSet();
  /// Uses the item up if it is held and selected, and tells whether it did.
  [[nodiscard]] bool consume(std::string_view name, int state = kUsed);
  /// Uses up `used` if it is held and selected and hands over `given` for it, which may take over
  /// its slot at once; tells whether it did.
  [[nodiscard]] bool trade(std::string_view used, std::string_view given,
                           PickUpSound sound = PickUpSound::Play);
  /// Uses the item up as the result of another step, whatever is selected.
  void retire(std::string_view name, int state = kUsed);
  /// Retires a tool that serves several steps once all of them are done, in whatever order; until
  /// then it stays held and selected.
  void retireAfter(std::string_view tool, std::initializer_list<bool> done);
  /// Moves a used item on to a later state while its device goes on. The bar shows it used either
  /// way, so the selection stays.
  void advance(std::string_view name, int state);

  /// Fills `menu_array` from the room's slots. The item bar asks before every redraw.
  void menuDataCheck();

  // Fruits.

  bool checkerGetFruit(int number) const;
  void fruitGetSet(int number);

  /// Plays one of art/play/effects.svg where the pointer is, over everything in the room.
  void showEffect(const std::string& id);
  void fruitEffectRemoveSet(View& effect) { remove(effect); }

  // Hints.

  /// The number of the first need that is not met, or 0.
  virtual int checkerHintNumberGet() const = 0;
  void hintDataSaveCheck(int number) { hint_view_number = number; }

  // Sound.

  void bgmPlaySet();
  void bgmStopSet();
  void soundPlaySet(std::string_view name);

 protected:
  /// The room's items are those that `slots` can show, all not found at the start. By value: GCC 12
  /// leaves a compile-time temporary bound to a reference here unmade in some rooms.
  RoomBody(int number, ItemSlots slots) : room_number(number), item_slots(slots) {}

  /// Gives the room's locks and flags their start values.
  virtual void startGameSet() = 0;

  /// For checkerHintNumberGet(): each of `needs` says whether it is met.
  static int firstUnmet(std::initializer_list<bool> needs);

 private:
  void setUp() final;
  int roomNumber() const final { return room_number; }
  void addEventBgmRemoveSet() { bgmStopSet(); }
  void setItemState(std::string_view name, int state);

  const ItemSlots item_slots;
};

}  // namespace play
