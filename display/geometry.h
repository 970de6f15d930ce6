#pragma once

#include <optional>
#include <vector>

namespace display {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  Rect intersected(const Rect& other) const;
  /// The smallest rectangle around both; an empty one adds nothing.
  Rect united(const Rect& other) const;
  /// Grown to whole numbers, as for a set of pixels.
  Rect roundedOut() const;
};

using Polygon = std::vector<Point>;

Polygon corners(const Rect& rect);
Rect boundsOf(const Polygon& polygon);
bool contains(const Polygon& polygon, Point point);

/// An affine transform, laid out as in SVG: x' = ax + cy + e, y' = bx + dy + f.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  bool operator==(const Matrix&) const = default;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees);
  static Matrix skewing(double x_degrees, double y_degrees);
  /// Shows the whole of `content` as large as it goes, in the middle of `frame`.
  static Matrix fitting(const Rect& content, const Rect& frame);

  /// The transform that applies `inner` first and then this one.
  Matrix operator*(const Matrix& inner) const;
  /// None for a transform that squeezes the plane flat.
  std::optional<Matrix> inverse() const;

  Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Polygon map(Polygon polygon) const;
  Rect map(const Rect& rect) const { return boundsOf(map(corners(rect))); }
};

}  // namespace display
