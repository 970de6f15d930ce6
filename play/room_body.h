#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "app/endings.h"
#include "display/view.h"

namespace play {

/// The states of an item. A few rooms take a used item on to 3 and 4.
constexpr int kNotFound = 0, kHeld = 1, kUsed = 2;

/// A room's whole puzzle state. It is made anew at every visit, and everything else in the room is
/// a view of it or a handler that changes it.
class RoomBody : public display::View, public app::EndedRoom {
 public:
  static constexpr int FRUIT_MAX = 7;
  static constexpr int MENU_MAX = 5;

  const int room_number;
  std::map<std::string, int, std::less<>> item_array;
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

  /// Picks the item up, or takes it back.
  void itemGetSet(std::string_view name);
  /// Clears the selection and redraws the item bar.
  void itemUsedSet();
  /// Uses the item up if it is held and selected, and tells whether it did.
  [[nodiscard]] bool consume(std::string_view name, int state = kUsed);
  /// Uses the item up as the result of another step, whatever is selected.
  void retire(std::string_view name, int state = kUsed);

  /// Fills `menu_array`. The item bar asks before every redraw.
  virtual void menuDataCheck() = 0;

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
  explicit RoomBody(int number) : room_number(number) {}

  /// Gives the room's items, locks and flags their start values.
  virtual void startGameSet() = 0;

  /// For startGameSet(): the room's items, none found.
  void itemsSet(std::initializer_list<std::string_view> names);
  /// For menuDataCheck(): what slots 1 to 5 show.
  void menuSet(const std::array<std::string_view, MENU_MAX>& names);
  /// For checkerHintNumberGet(): each of `needs` says whether it is met.
  static int firstUnmet(std::initializer_list<bool> needs);

 private:
  void setUp() final;
  int roomNumber() const final { return room_number; }
  void addEventBgmRemoveSet() { bgmStopSet(); }
  void setItemState(std::string_view name, int state);
};

}  // namespace play
