/*
 * Supplies the comparisons that a lock can name as its `compared` rule.
 */
#include "play/sequence.h"

#include <algorithm>
#include <numeric>

namespace play {
namespace {

// Takes copies, so sorting leaves the caller's entry in order. {2, 1, 2} matches {1, 2, 2}, but
// not {1, 2}.
template <class Entry>
bool sameCounts(Entry entry, Entry solution) {
  std::ranges::sort(entry);
  std::ranges::sort(solution);
  return entry == solution;
}

}  // namespace

bool inOrder(const Code& entry, const Code& solution) { return entry == solution; }
bool inOrder(const Words& entry, const Words& solution) { return entry == solution; }

bool sorted(const Code& entry, const Code& solution) { return sameCounts(entry, solution); }
bool sorted(const Words& entry, const Words& solution) { return sameCounts(entry, solution); }

bool summed(const Code& entry, const int& total) {
  return std::reduce(entry.begin(), entry.end()) == total;
}

}  // namespace play
