/*
 * Does the arithmetic of rectangles, polygons and affine matrices. Rectangles are worked out by
 * their edges and turned back into position and size; matrices act on column vectors, so in a
 * product the right one applies first.
 */
#include "display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace display {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

Rect between(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
  // Rectangles apart give a negative size, such as 10 - 15 = -5, and become the default Rect.
  const Rect common = between(std::max(x, other.x), std::max(y, other.y),
                              std::min(right(), other.right()), std::min(bottom(), other.bottom()));
  return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
  // An empty rectangle must not stretch the union towards its position.
  if (empty()) return other;
  if (other.empty()) return *this;
  return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                 std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
  constexpr double kSlack = 1e-6;  // 720.0000001 must not claim another pixel
  // An extent from 10.2 to 20.5 becomes 10 to 21.
  return between(std::floor(x + kSlack), std::floor(y + kSlack), std::ceil(right() - kSlack),
                 std::ceil(bottom() - kSlack));
}

Polygon corners(const Rect& r) {
  return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

Rect boundsOf(const Polygon& polygon) {
  // minmax() needs at least one point.
  if (polygon.empty()) return {};
  const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
  return between(left.x, top.y, right.x, bottom.y);
}

// Counts the edges crossed on the way right from the point; an odd number means inside.
bool contains(const Polygon& polygon, Point point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % polygon.size()];
    // Skips edges that do not cross the point's height, level ones included, so the division below
    // is never by zero. A corner at that height counts with one end of an edge and not the other.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
  }
  return inside;
}

Matrix Matrix::rotation(double degrees) {
  const double cosine = std::cos(radians(degrees));
  const double sine = std::sin(radians(degrees));
  // Takes (1, 0) to (0, 1) at 90 degrees.
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skewing(double x_degrees, double y_degrees) {
  return {1, std::tan(radians(y_degrees)), std::tan(radians(x_degrees)), 1, 0, 0};
}

// Content of 100 by 50 in a frame of 200 by 200 is scaled by min(2, 4) = 2 and centred. Content
// needs a width and a height above zero.
Matrix Matrix::fitting(const Rect& content, const Rect& frame) {
  const double scale = std::min(frame.width / content.width, frame.height / content.height);
  return translation(frame.centre().x, frame.centre().y) * scaling(scale, scale) *
         translation(-content.centre().x, -content.centre().y);
}

Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

std::optional<Matrix> Matrix::inverse() const {
  const double det = a * d - b * c;
  // A matrix that flattens the plane, such as a scale of 0, cannot be undone.
  if (std::abs(det) < 1e-12) return std::nullopt;
  // Scaling by 2 and moving by 10 comes back as scaling by 0.5 and moving by -5.
  return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Polygon Matrix::map(Polygon polygon) const {
  for (Point& point : polygon) point = map(point);
  return polygon;
}

}  // namespace display
