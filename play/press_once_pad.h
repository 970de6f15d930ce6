#pragma once

#include <span>
#include <string>

#include "play/sequence.h"

namespace play {

/// Pads that can each be pressed once in an attempt: numbered `<prefix><first>_btn` to
/// `<prefix><last>_btn`, entering their numbers, or named `<name>_btn`, entering their names. A
/// pad is the lit look of its key, and transparent until it is pressed. The attempt is judged at
/// the press that makes it as long as the solution, or at the OK; a miss lets every pad up again.
/// The place keeps the entry.
template <class Entry = Code>
struct PressOncePad {
  std::string_view prefix = "n";
  int first = 1;
  int last = 0;
  std::span<const std::string_view> names = {};

  // As SequenceLock's.
  std::string_view lamp = {};
  size_t most_presses = 0;
  bool (*judged)(const Entry&, const Entry&) = inOrder;

  /// Starts a new attempt on the pad in `holder`.
  void reset(display::View& holder, Entry& entry) const {
    lock().reset(holder, entry);
    forEachPad(holder, [](display::View& pad) {
      pad.makeSingleTarget();
      pad.setAlpha(0);
    });
  }

  /// Takes a tap on `pad`, judged at once. True when it opens the lock.
  [[nodiscard]] bool press(display::View& pad, Entry& entry, const Entry& solution) const {
    if (pad.alpha() > 0) return false;
    pad.setAlpha(1);
    display::View& holder = *pad.parent();
    const bool opened = lock().press(holder, entry, pressOf(pad), solution);
    letUpAfterMiss(holder, entry);
    return opened;
  }

  /// Takes a tap on `pad`, for the OK to judge. One press too many fails the attempt.
  void press(display::View& pad, Entry& entry) const {
    if (pad.alpha() > 0) return;
    pad.setAlpha(1);
    display::View& holder = *pad.parent();
    lock().record(holder, entry, pressOf(pad));
    letUpAfterMiss(holder, entry);
  }

  /// Takes a tap on OK. Anything but the solution fails the attempt.
  [[nodiscard]] bool confirm(display::View& holder, Entry& entry, const Entry& solution) const {
    const bool opened = lock().confirm(holder, entry, solution);
    letUpAfterMiss(holder, entry);
    return opened;
  }

 private:
  SequenceLock<Entry> lock() const {
    return {.lamp = lamp, .most_presses = most_presses, .judged = judged};
  }

  typename Entry::value_type pressOf(const display::View& pad) const {
    if constexpr (std::is_same_v<Entry, Words>) {
      return pad.name().substr(0, pad.name().find('_'));
    } else {
      return pad.number();
    }
  }

  template <class Function>
  void forEachPad(display::View& holder, Function function) const {
    for (const std::string_view name : names) function(holder.child(std::string(name) + "_btn"));
    if (!names.empty()) return;
    for (int number = first; number <= last; ++number) {
      function(holder.child(display::numbered(prefix, number, "_btn")));
    }
  }

  /// Only a miss leaves the entry empty after a press.
  void letUpAfterMiss(display::View& holder, Entry& entry) const {
    if (entry.empty()) reset(holder, entry);
  }
};

}  // namespace play
