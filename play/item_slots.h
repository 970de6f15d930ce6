#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace play {

/// The states of an item. A few rooms take a used item on to 3 and 4.
constexpr int kNotFound = 0, kHeld = 1, kUsed = 2;

/// Each item of a room by name, with its state.
using ItemStates = std::map<std::string, int, std::less<>>;

/// One slot of the item bar: the item that it shows first, and the items that take it over in turn.
/// Made at compile time, so that a bar naming an item twice, or handing on too often, never builds.
class Slot {
 public:
  static constexpr int CHAIN_MAX = 3;

  /// Implicit, as a plain slot is only its item.
  consteval Slot(const char* first) : items_{first} {}

  /// `next` takes the slot over once the item before it stands at exactly `state` and `next` is
  /// found, and keeps it after its own use.
  consteval Slot then(const char* next, int state = kUsed) const {
    if (count_ == CHAIN_MAX || state < kUsed) throw "a slot hands on at most twice, after a use";
    Slot longer = *this;
    longer.items_[count_] = next;
    longer.swap_states_[count_] = state;
    ++longer.count_;
    return longer;
  }

  /// The item named last may be taken back to the bar, held, from the place where it was set.
  consteval Slot returnable() const {
    Slot marked = *this;
    marked.returnable_[count_ - 1] = true;
    return marked;
  }

  constexpr int size() const { return count_; }
  constexpr std::string_view item(int index) const { return items_[index]; }
  constexpr bool isReturnable(int index) const { return returnable_[index]; }

  /// What the slot shows while the room's items stand at `states`.
  std::string_view shown(const ItemStates& states) const;

 private:
  std::array<std::string_view, CHAIN_MAX> items_{};
  /// By item: the state at which the one before it hands on.
  std::array<int, CHAIN_MAX> swap_states_{};
  std::array<bool, CHAIN_MAX> returnable_{};
  int count_ = 1;
};

/// The item bar of a room, slots 1 to 5, which is all that names the room's items.
class ItemSlots {
 public:
  static constexpr int MENU_MAX = 5;

  consteval ItemSlots(Slot s1, Slot s2, Slot s3, Slot s4, Slot s5) : slots_{s1, s2, s3, s4, s5} {
    if (s5.size() != 1 || s5.item(0) != "fruit_key") throw "the fruit counter's key has slot 5";
    std::vector<std::string_view> seen;
    for (const Slot& slot : slots_) {
      for (int k = 0; k < slot.size(); ++k) {
        for (const std::string_view other : seen) {
          if (other == slot.item(k)) throw "an item stands in two places of the bar";
        }
        seen.push_back(slot.item(k));
      }
    }
  }

  /// Slot `number`, 1 to 5.
  const Slot& slot(int number) const { return slots_.at(number - 1); }
  /// Every item the bar can show.
  std::vector<std::string_view> items() const;
  /// The slot that can show `item`, or 0.
  int slotOf(std::string_view item) const;
  bool isReturnable(std::string_view item) const;

 private:
  /// The slot and the place in its chain of `item`; slot 0 if the bar has no such item.
  std::pair<int, int> find(std::string_view item) const;

  std::array<Slot, MENU_MAX> slots_;
};

}  // namespace play
