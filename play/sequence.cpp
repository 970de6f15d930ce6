#include "play/sequence.h"

namespace play {

Verdict judgeSequence(Code& entry, const Code& solution, display::View& lamp) {
  if (entry == solution) return Verdict::Right;
  const bool wrong = entry.size() >= solution.size();
  if (wrong) entry.clear();
  lamp.show(static_cast<int>(entry.size()) + 1);
  return wrong ? Verdict::Wrong : Verdict::Unfinished;
}

void recordSliding(Code& entry, int press, size_t length) {
  entry.push_back(press);
  if (entry.size() > length) entry.erase(entry.begin());
}

}  // namespace play
