#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

std::string_view trimmed(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`, trimmed.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// None unless the whole of `text` is one number.
std::optional<double> toNumber(std::string_view text);
std::optional<int> toInteger(std::string_view text);

/// `number` as SVG writes it, whatever the locale.
std::string toText(double number);

}  // namespace desktop
