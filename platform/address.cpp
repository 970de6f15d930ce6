/*
 * Judges an address by its scheme and its characters, without parsing the rest.
 */
#include "platform/address.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto control = [](unsigned char letter) { return std::iscntrl(letter) != 0; };
  return url.size() > scheme.size() && std::ranges::none_of(url, control) &&
         std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
}

}  // namespace

bool isWebAddress(std::string_view url) {
  return hasScheme(url, "http://") || hasScheme(url, "https://");
}

bool isOpenable(std::string_view url) { return isWebAddress(url) || hasScheme(url, "market://"); }

}  // namespace platform
