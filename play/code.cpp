/*
 * Writes codes as text and compares an entry with its solution, sounding a refusal.
 */
#include "play/code.h"

#include "play/room_body.h"

namespace play {

std::string joined(const Code& code, std::string_view separator) {
  std::string text;
  for (const int value : code) {
    // Each value adds at least one digit, so `text` is empty only before the first.
    if (!text.empty()) text += separator;
    text += std::to_string(value);
  }
  return text;
}

bool confirm(const display::View& view, const Code& entry, const Code& solution) {
  if (entry != solution) view.ancestor<RoomBody>().soundPlaySet("se_button01");
  return entry == solution;
}

}  // namespace play
