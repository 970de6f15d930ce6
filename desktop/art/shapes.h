#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "desktop/art/element.h"
#include "display/symbol.h"

namespace desktop {

/// The side of a room's picture, which is a camera's size unless it gives another.
constexpr double kPictureSize = 720;

/// One step of a transform attribute, such as "rotate" with {30, 5, 5}; none for one SVG lacks.
std::optional<display::Matrix> transformStep(std::string_view name,
                                             const std::vector<double>& numbers);

/// How `element` places what it holds: its transform, position, opacity and camera. No tween.
display::Mount mountOf(const Element& element);

/// The outline of a rect, circle, ellipse or polygon.
display::Polygon outlineOf(const Element& element);

/// `matrix` as the value of a transform attribute.
std::string toSvg(const display::Matrix& matrix);

}  // namespace desktop
