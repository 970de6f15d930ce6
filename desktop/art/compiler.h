#pragma once

#include <memory>

#include "desktop/art/element.h"
#include "display/symbol.h"

namespace desktop {

/// The symbol of a view that holds nothing but a `<use>` of `element`. Child views and pictures
/// are left unread until they are needed. The format is described in docs/art-format.md.
std::shared_ptr<const display::Symbol> compileUsed(const Element& element);

/// A `<use>` that shows its target as one frozen picture, whatever views and frames that has.
bool isStill(const Element& element);

}  // namespace desktop
