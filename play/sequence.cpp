#include "play/sequence.h"

#include <algorithm>
#include <numeric>

#include "play/room_body.h"

namespace play {
namespace {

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

bool summed(const Code& entry, const Code& solution) {
  return std::reduce(entry.begin(), entry.end()) == std::reduce(solution.begin(), solution.end());
}

void refuseEntry(const display::View& holder) {
  holder.ancestor<RoomBody>().soundPlaySet("se_button01");
}

}  // namespace play
