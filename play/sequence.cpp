#include "play/sequence.h"

namespace play {

bool judgeSequence(Code& entry, const Code& solution, display::View& lamp) {
  if (entry.size() >= solution.size()) {
    if (confirm(lamp, entry, solution)) return true;
    entry.clear();
  }
  lamp.show(static_cast<int>(entry.size()) + 1);
  return false;
}

void recordSliding(Code& entry, int press, size_t length) {
  entry.push_back(press);
  if (entry.size() > length) entry.erase(entry.begin());
}

}  // namespace play
