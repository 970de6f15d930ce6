#pragma once

#include <string>
#include <vector>

#include "play/code.h"

namespace play {

/// What a lock of texts is entered in: pads by name ("L1", "R4"), notes by pose ("up1").
using Words = std::vector<std::string>;

/// How an entry is held against its solution, which has the same form.
bool inOrder(const Code& entry, const Code& solution);
bool inOrder(const Words& entry, const Words& solution);
/// Only how often each value was pressed counts, not when.
bool sorted(const Code& entry, const Code& solution);
bool sorted(const Words& entry, const Words& solution);
/// The presses add up to what the solution does: `{total}` will do.
bool summed(const Code& entry, const Code& solution);

/// Refuses a wrong entry aloud, in the room that `holder` lies in.
void refuseEntry(const display::View& holder);

/// A lock that takes presses one by one into an entry that the place keeps. The kit judges it
/// once the entry is as long as the solution: at the press itself, or later, at the release of a
/// held control or at the end of a device clip's turn. A miss is refused aloud and the entry starts
/// again; a lock with an OK is judged at the OK instead.
template <class Entry = Code>
struct SequenceLock {
  using Press = Entry::value_type;

  /// The child of the holder that counts the presses: frame n + 1 for n. None when empty.
  std::string_view lamp = {};
  /// With an OK: the presses that an attempt takes. One more fails it.
  size_t most_presses = 0;
  /// A sliding lock keeps only the latest `window` presses, judges them at every turn, and keeps
  /// them after a miss.
  size_t window = 0;
  bool (*judged)(const Entry&, const Entry&) = inOrder;

  /// Starts a new attempt: the entry empty, the lamp on frame 1.
  void reset(display::View& holder, Entry& entry) const {
    entry.clear();
    count(holder, entry);
  }

  /// A press that is judged at once. True when it opens the lock.
  [[nodiscard]] bool press(display::View& holder, Entry& entry, Press pressed,
                           const Entry& solution) const {
    take(entry, std::move(pressed));
    return judge(holder, entry, solution);
  }

  /// A press that is judged later, or at the OK. The lamp counts it at once.
  void record(display::View& holder, Entry& entry, Press pressed) const {
    take(entry, std::move(pressed));
    if (most_presses > 0 && entry.size() > most_presses) return miss(holder, entry);
    count(holder, entry);
  }
  /// The same for a lamp that counts a press only when it is judged.
  void record(Entry& entry, Press pressed) const { take(entry, std::move(pressed)); }

  /// Judges the entry once it is as long as the solution, and a sliding one always. True when it
  /// opens the lock; a shorter entry is counted on the lamp.
  [[nodiscard]] bool judge(display::View& holder, Entry& entry, const Entry& solution) const {
    if (window == 0 && entry.size() < solution.size()) {
      count(holder, entry);
      return false;
    }
    return settle(holder, entry, solution);
  }

  /// Judges the entry at the OK, whatever its length: one short of `most_presses` is a miss.
  [[nodiscard]] bool confirm(display::View& holder, Entry& entry, const Entry& solution) const {
    if (entry.size() < most_presses) {
      miss(holder, entry);
      return false;
    }
    return settle(holder, entry, solution);
  }

 private:
  void take(Entry& entry, Press pressed) const {
    entry.push_back(std::move(pressed));
    if (window > 0 && entry.size() > window) entry.erase(entry.begin());
  }

  bool settle(display::View& holder, Entry& entry, const Entry& solution) const {
    if (judged(entry, solution)) return true;
    if (window > 0) {
      refuseEntry(holder);
    } else {
      miss(holder, entry);
    }
    return false;
  }

  void miss(display::View& holder, Entry& entry) const {
    reset(holder, entry);
    refuseEntry(holder);
  }

  void count(display::View& holder, const Entry& entry) const {
    if (!lamp.empty()) holder.child(lamp).show(static_cast<int>(entry.size()) + 1);
  }
};

}  // namespace play
