#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

namespace app {

/// The number in `text` without its fraction, held between 0 and `most`; 0 if it is no number.
inline int wholeNumber(const std::string& text, int most) {
  if (text.find_first_not_of("+-.0123456789eE") != std::string::npos) return 0;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  return *end == '\0' ? static_cast<int>(std::clamp<double>(number, 0, most)) : 0;
}

}  // namespace app
