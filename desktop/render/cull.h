#pragma once

#include <string>

#include "display/geometry.h"

namespace desktop {

/// `markup` without what would draw nothing inside `area` once `to_pixels` has placed it: the
/// elements that lie wholly outside, and definitions that nothing kept uses any more. What it
/// cannot bound, such as a transform it cannot read, it keeps. Painting a close-up of a scene then
/// costs what the close-up shows, not what the scene holds.
std::string cull(const std::string& markup, const display::Matrix& to_pixels,
                 const display::Rect& area);

}  // namespace desktop
