#pragma once

#include <string_view>

namespace platform {

/// An http or https address: the only kind that is ever loaded.
bool isWebAddress(std::string_view url);

/// A web or market address: the only kinds that are ever handed to the system.
bool isOpenable(std::string_view url);

}  // namespace platform
