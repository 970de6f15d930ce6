/*
 * Turns an element's geometry attributes into the matrices, mounts and polygons that the display
 * works with. Every matrix product here applies its right-hand factor to a point first, so steps
 * multiply up in the order they are written. Input that cannot be read ends in the element's
 * `fail`, which does not return.
 */
#include "desktop/art/shapes.h"

#include "desktop/text.h"

namespace desktop {

namespace {

using display::Matrix;
using display::Polygon;
using display::Rect;

Matrix transformOf(const Element& element) {
  Matrix matrix;
  for (const std::string& step : split(element.get("transform"), ")")) {
    // Splitting at ")" leaves steps like "rotate(30 5 5", so a readable step has exactly two
    // halves: the name and its numbers.
    const std::vector<std::string> halves = split(step, "(");
    if (halves.size() != 2) element.fail("cannot read the transform " + step);
    const std::optional<Matrix> next = transformStep(halves[0], element.numbers(halves[1]));
    if (!next) element.fail("cannot read the transform " + halves[0]);
    matrix = matrix * *next;
  }
  return matrix;
}

// Approximates the curve by 24 corners, 15 degrees apart. Each is the point (1, 0) turned on the
// unit circle, then stretched, then moved, so the first lies at (centre.x + rx, centre.y).
Polygon ellipse(display::Point centre, double rx, double ry) {
  constexpr int kCorners = 24;
  const Matrix stretch = Matrix::translation(centre.x, centre.y) * Matrix::scaling(rx, ry);
  Polygon outline;
  for (int i = 0; i < kCorners; ++i) {
    outline.push_back((stretch * Matrix::rotation(360.0 * i / kCorners)).map(display::Point{1, 0}));
  }
  return outline;
}

}  // namespace

std::optional<Matrix> transformStep(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  if (name == "translate" && count >= 1) return Matrix::translation(n[0], count > 1 ? n[1] : 0);
  // With a single number, front and back are the same, so "scale(2)" stretches both axes by 2.
  if (name == "scale" && count >= 1) return Matrix::scaling(n[0], n.back());
  if (name == "rotate" && count == 1) return Matrix::rotation(n[0]);
  if (name == "rotate" && count == 3) {
    // Moves the given centre to the origin, turns, and moves back: {30, 5, 5} leaves the point (5,
    // 5) where it is.
    return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) *
           Matrix::translation(-n[1], -n[2]);
  }
  if (name == "skewX" && count == 1) return Matrix::skewing(n[0], 0);
  if (name == "skewY" && count == 1) return Matrix::skewing(0, n[0]);
  if (name == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
  return std::nullopt;
}

display::Mount mountOf(const Element& element) {
  display::Mount mount;
  mount.matrix = transformOf(element);
  mount.alpha = element.number("opacity", 1);
  if (element.tag() == "use") {
    // Multiplied on the right, so x and y are measured in coordinates that the transform has
    // already changed, as SVG defines it for a `<use>`.
    mount.matrix = mount.matrix * Matrix::translation(element.number("x"), element.number("y"));
  } else if (element.isCamera()) {
    const std::vector<double> box = element.numbers(element.get("viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) element.fail("a camera needs a viewBox");
    // The clip is in viewBox coordinates, that is, inside the matrix, which maps this same box to
    // the window below.
    mount.clip = Rect{box[0], box[1], box[2], box[3]};
    const Rect window{element.number("x"), element.number("y"),
                      element.number("width", kPictureSize),
                      element.number("height", kPictureSize)};
    mount.matrix = mount.matrix * Matrix::fitting(*mount.clip, window);
  }
  return mount;
}

Polygon outlineOf(const Element& element) {
  const auto at = [&](const char* attribute) { return element.number(attribute); };
  if (element.tag() == "rect") return corners(Rect{at("x"), at("y"), at("width"), at("height")});
  if (element.tag() == "circle") return ellipse({at("cx"), at("cy")}, at("r"), at("r"));
  if (element.tag() == "ellipse") return ellipse({at("cx"), at("cy")}, at("rx"), at("ry"));
  if (element.tag() != "polygon") element.fail("a hit shape is a rect, circle, ellipse or polygon");

  const std::vector<double> numbers = element.numbers(element.get("points"));
  // Three points are the least that enclose an area, and an odd count would leave an x without its
  // y.
  if (numbers.size() < 6 || numbers.size() % 2 != 0) element.fail("cannot read the points");
  Polygon outline;
  for (size_t i = 0; i < numbers.size(); i += 2) outline.push_back({numbers[i], numbers[i + 1]});
  return outline;
}

std::string toSvg(const Matrix& m) {
  std::string text = "matrix(";
  for (const double number : {m.a, m.b, m.c, m.d, m.e, m.f}) text += toText(number) + ' ';
  // The loop leaves a space after the sixth number, which becomes the closing bracket.
  text.back() = ')';
  return text;
}

}  // namespace desktop
