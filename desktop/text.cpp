/*
 * Trims and splits text and converts numbers to and from it, independently of the locale; text
 * that isn't a number gives an empty result, not an exception.
 */
#include "desktop/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace desktop {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars() stops at the first character it can't use, so "12px" leaves `end` short and is
  // refused. Empty text, a leading space and a number out of range are refused too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // Without a further separator the search gives npos, which min() turns into the end of the
    // text.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view piece = trimmed(text.substr(start, end - start));
    if (!piece.empty()) pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<double> toNumber(std::string_view text) { return parseWhole<double>(text); }
std::optional<int> toInteger(std::string_view text) { return parseWhole<int>(text); }

std::string toText(double number) {
  std::array<char, 32> buffer{};
  // At most seven significant digits: 0.123456789 becomes 0.1234568, and 12345678 becomes
  // 1.234568e+07.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                    std::chars_format::general, 7);
  return {buffer.data(), result.ptr};
}

}  // namespace desktop
