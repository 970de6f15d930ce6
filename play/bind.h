#pragma once

#include "display/classes.h"

namespace play {

/// Binds the classes that every room shares.
void bind(display::Classes& classes);

}  // namespace play
