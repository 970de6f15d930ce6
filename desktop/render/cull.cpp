/*
 * Removes from SVG markup the elements whose measured extent lies outside a given area of pixels.
 * Culler parses the markup and surveys it for ids, the widest stroke and the largest type. It then
 * walks the content, maps each element's Box to pixels and compares it with the area, noting on
 * the way where definitions are used. Definitions are culled after that, from last to first,
 * because each needs its list of uses complete. What cannot be measured counts as being everywhere
 * and stays, and when the cull as a whole cannot be done, the markup comes back unchanged.
 */
#include "desktop/render/cull.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "desktop/art/shapes.h"
#include "desktop/text.h"

namespace desktop {
namespace {

using display::Matrix;
using display::Point;
using display::Rect;

/// The extent of what an element draws, in the units of the element around it.
struct Box {
  // The sides start inside out, so the first point added sets all four, and left > right marks a
  // box that holds nothing.
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  // Set when the extent cannot be known; the four sides then mean nothing.
  bool everywhere = false;

  static Box unbounded() {
    Box box;
    box.everywhere = true;
    return box;
  }
  bool none() const { return !everywhere && left > right; }

  void add(Point p) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  void add(const Box& other) {
    everywhere |= other.everywhere;
    // An empty box has to be skipped: its corner at plus infinity would stretch right and bottom
    // without end.
    if (other.everywhere || other.none()) return;
    add(Point{other.left, other.top});
    add(Point{other.right, other.bottom});
  }
  Box grown(double by) const {
    if (everywhere || none()) return *this;
    return {left - by, top - by, right + by, bottom + by};
  }
  Box mapped(const Matrix& matrix) const {
    // An empty box must stay empty, and its infinite sides times a zero in the matrix would give
    // NaN.
    if (everywhere || none()) return *this;
    Box box;
    // A turn can make any corner the outermost, so all four are mapped. A unit square turned by 45
    // degrees gets an upright box about 1.41 wide.
    for (const Point corner : {Point{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
      box.add(matrix.map(corner));
    }
    return box;
  }
  bool meets(const Rect& area) const {
    if (everywhere) return true;
    // The comparisons are strict, so a box that merely touches the border is outside, while one
    // with no width or height inside the area still meets it.
    return !none() && left < area.right() && right > area.x && top < area.bottom() &&
           bottom > area.y;
  }
};

/// Reads a list of numbers such as "1.5-2e3,4 .5.5", and the letters of path data between them.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool atEnd() {
    skip();
    return at_ == text_.size();
  }
  bool atLetter() { return !atEnd() && std::isalpha(static_cast<unsigned char>(text_[at_])); }
  // Call it after atLetter has returned true, which has skipped the separators and made sure that
  // a character is left.
  char letter() { return text_[at_++]; }

  std::optional<double> number() {
    skip();
    // from_chars takes a minus sign but not a plus, so a plus is stepped over here.
    if (at_ < text_.size() && text_[at_] == '+') ++at_;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
    // from_chars would also read the words inf and nan, which the finite test turns away.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    // Reading goes on where the number stopped, so "1.5.5" gives 1.5 and then 0.5.
    at_ = end - text_.data();
    return value;
  }
  /// An arc's flag, which may stand right before the next number, as in "a1 1 0 015 5".
  std::optional<double> flag() {
    skip();
    if (at_ == text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
    // One character is taken, no more: "015 5" gives the flags 0 and 1 and leaves 5 and 5 for the
    // end point.
    return text_[at_++] - '0';
  }
  std::optional<Point> point(Point origin = {}) {
    const std::optional<double> x = number();
    const std::optional<double> y = number();
    if (!x || !y) return std::nullopt;
    // The origin is zero for absolute coordinates and the current point for relative ones.
    return Point{origin.x + *x, origin.y + *y};
  }

 private:
  void skip() {
    while (at_ < text_.size() &&
           (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) {
      ++at_;
    }
  }

  // This is only a view, so the text must outlive the scanner.
  std::string_view text_;
  size_t at_ = 0;
};

std::optional<double> whole(std::string_view text) {
  Scanner scanner(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
  const std::optional<double> value = scanner.number();
  // The number must be the whole text: "2px" gives 2, but "2em" and "50%" leave something over and
  // give none, as does empty text.
  return scanner.atEnd() ? value : std::nullopt;
}

/// A length attribute in user units; none when it is given in any other unit.
std::optional<double> length(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // A missing attribute counts as 0, while one that is present but empty gives none.
  return attribute ? whole(attribute.value()) : 0.0;
}

Point reflected(Point control, Point around) {
  // The control point is mirrored through `around`: 1, 2 about 3, 3 gives 5, 4.
  return {2 * around.x - control.x, 2 * around.y - control.y};
}

/// Around every point a path passes through and every control point, which hold its curves.
Box pathBox(std::string_view data) {
  Scanner in(data);
  Box box;
  Point current, start, control;
  char command = 0, last = 0;
  while (!in.atEnd()) {
    // A repeated command may leave its letter out, so the last one stays in force: "L1 1 2 2"
    // draws two lines.
    if (in.atLetter()) command = in.letter();
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Point origin = relative ? current : Point{};
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    std::optional<Point> to, first, second;
    switch (kind) {
      case 'Z':
        // Closing goes back to where the subpath began, and a relative command that follows counts
        // from there. That point is in the box already.
        current = start;
        last = kind;
        command = 0;  // numbers may not follow without a command
        continue;
      case 'M':
        if (!(to = in.point(origin))) return Box::unbounded();
        start = *to;
        // More pairs after a move are lines, so "M0 0 5 5" draws a line to 5, 5.
        command = relative ? 'l' : 'L';
        break;
      case 'L':
        if (!(to = in.point(origin))) return Box::unbounded();
        break;
      case 'H':
      case 'V': {
        const std::optional<double> value = in.number();
        if (!value) return Box::unbounded();
        to = current;
        // `moved` refers into `to`, which starts as a copy of the current point, so the other
        // coordinate is kept: "h3" from 2, 7 leads to 5, 7.
        double& moved = kind == 'H' ? to->x : to->y;
        moved = *value + (relative ? moved : 0);
        break;
      }
      case 'C':
      case 'S':
        // A smooth curve leaves out its first control point. It is the mirror image of the last
        // one if the command before was also a cubic curve, and otherwise the current point.
        first = kind == 'S' ? (last == 'C' || last == 'S' ? reflected(control, current) : current)
                            : in.point(origin);
        second = in.point(origin);
        if (!first || !second || !(to = in.point(origin))) return Box::unbounded();
        box.add(*first);
        box.add(*second);
        control = *second;
        break;
      case 'Q':
      case 'T':
        first = kind == 'T' ? (last == 'Q' || last == 'T' ? reflected(control, current) : current)
                            : in.point(origin);
        if (!first || !(to = in.point(origin))) return Box::unbounded();
        box.add(*first);
        // The mirrored point of a T is kept too, because a T that follows mirrors it in turn.
        control = *first;
        break;
      case 'A': {
        const std::optional<double> rx = in.number(), ry = in.number(), turn = in.number();
        const std::optional<double> large = in.flag(), sweep = in.flag();
        if (!rx || !ry || !turn || !large || !sweep || !(to = in.point(origin))) {
          return Box::unbounded();
        }
        // The arc keeps within its ellipse, which passes through both ends.
        const double reach = std::max(2 * std::max(std::abs(*rx), std::abs(*ry)),
                                      std::hypot(to->x - current.x, to->y - current.y));
        Box ends;
        ends.add(current);
        ends.add(*to);
        box.add(ends.grown(reach));
        break;
      }
      default: return Box::unbounded();
    }
    box.add(*to);
    current = *to;
    // Storing the upper-case kind lets an s after a c find its control point just as an S after a
    // C does.
    last = kind;
  }
  return box;
}

Box pointsBox(std::string_view points) {
  Scanner in(points);
  Box box;
  while (!in.atEnd()) {
    const std::optional<Point> point = in.point();
    // An odd count of numbers leaves the last point without a y, and the extent is then unknown.
    if (!point) return Box::unbounded();
    box.add(*point);
  }
  return box;
}

/// The element's own transform; none when it cannot be read.
std::optional<Matrix> transformOf(pugi::xml_node node) {
  Matrix matrix;
  for (const std::string& step : split(node.attribute("transform").value(), ")")) {
    const std::vector<std::string> halves = split(step, "(");
    if (halves.size() != 2) return std::nullopt;
    Scanner in(halves[1]);
    std::vector<double> numbers;
    while (!in.atEnd()) {
      const std::optional<double> number = in.number();
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    const std::optional<Matrix> next = transformStep(halves[0], numbers);
    if (!next) return std::nullopt;
    // Steps multiply from left to right, so the rightmost acts on a point first: "translate(10)
    // scale(2)" takes an x of 3 to 6 and then to 16.
    matrix = matrix * *next;
  }
  return matrix;
}

/// Elements that draw nothing where they stand: they are drawn, if at all, where referred to.
bool isDefinition(std::string_view tag) {
  return tag == "defs" || tag == "clipPath" || tag == "linearGradient" || tag == "radialGradient" ||
         tag == "pattern" || tag == "stop" || tag == "mask" || tag == "marker" || tag == "symbol" ||
         tag == "filter" || tag == "title" || tag == "desc" || tag == "style";
}

/// What a painted definition refers to its own content in, where no placement of ours applies.
bool isPaintServer(std::string_view tag) {
  return tag == "clipPath" || tag == "pattern" || tag == "mask" || tag == "marker" ||
         tag == "symbol" || tag == "filter";
}

// Counts UTF-8 characters and not bytes, so an "é" of two bytes counts as one letter.
size_t lettersIn(pugi::xml_node text) {
  size_t letters = 0;
  for (const char* byte = text.child_value(); *byte; ++byte) {
    letters += (static_cast<unsigned char>(*byte) & 0xC0) != 0x80;  // not a continuation byte
  }
  return letters;
}

// Serves one run: the parsed document and what is learnt about it stay in the members. The order
// of the steps in `run` matters, since each relies on what the one before has gathered.
class Culler {
 public:
  // A pixel more all round, for the soft edge of a shape that ends on the area's border.
  Culler(const Matrix& to_pixels, const Rect& area)
      : to_pixels_(to_pixels), area_{area.x - 1, area.y - 1, area.width + 2, area.height + 2} {}

  std::optional<std::string> run(const std::string& markup) {
    // The default parse drops text that is nothing but white space; keeping it carries such spaces
    // into the output.
    if (!document_.load_buffer(markup.data(), markup.size(),
                               pugi::parse_default | pugi::parse_ws_pcdata)) {
      return std::nullopt;
    }
    // Comes first, because measuring needs the ids, the widest stroke and the largest type.
    survey(document_, false, false);
    if (referable_outside_definitions_) return std::nullopt;
    // Content comes before the definitions, as visiting it records where they are used.
    if (!visitChildren(document_, {to_pixels_}, false)) return std::nullopt;
    if (!cullDefinitions()) return std::nullopt;
    // With nothing removed, the input can be returned without printing it anew.
    if (!removed_) return markup;

    struct Writer : pugi::xml_writer {
      std::string text;
      void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
      }
    } writer;
    writer.text.reserve(markup.size());
    for (pugi::xml_node node = document_.first_child(); node; node = node.next_sibling()) {
      node.print(writer, "", pugi::format_raw);
    }
    // The text is a member of `writer`, which a plain return would copy, so it is moved
    // explicitly.
    return std::move(writer.text);
  }

 private:
  /// Where a definition is drawn: each placement leads from the units around it to pixels.
  struct Uses {
    std::vector<Matrix> placements;
    bool anywhere = false;  // too many to follow, or where no placement of ours applies
    // Set when cullDefinitions reaches the definition; a use that turns up later shows that its
    // placements were incomplete.
    bool culled = false;
  };
  // Uses within uses multiply, so this limit bounds both the list and the tests made against it.
  static constexpr size_t kMostPlacements = 256;

  /// Learns what the markup defines, its widest stroke and its largest type. What a paint server
  /// draws is drawn in units of its own.
  void survey(pugi::xml_node parent, bool in_definitions, bool in_server) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
      if (node.type() != pugi::node_element) continue;
      // Whatever lies below a defs element, at any depth, counts as being in the definitions.
      const bool definition = in_definitions || std::strcmp(node.name(), "defs") == 0;
      if (const pugi::xml_attribute id = node.attribute("id")) {
        defined_[id.value()] = node;
        referable_outside_definitions_ |= !definition;
      }
      if (const std::optional<double> width = whole(node.attribute("stroke-width").value())) {
        widest_ = std::max(widest_, *width);
      }
      if (const std::optional<double> size = whole(node.attribute("font-size").value())) {
        largest_ = std::max(largest_, *size);
      }
      const bool server = in_server || isPaintServer(node.name());
      // visitChildren does not enter a paint server, so the uses inside one are noted here, and
      // what they refer to is kept.
      if (server && std::strcmp(node.name(), "use") == 0) anywhere_.push_back(node);
      survey(node, definition, server);
    }
  }

  pugi::xml_node target(pugi::xml_node use) const {
    const pugi::xml_attribute plain = use.attribute("href");
    // Where both are present, the plain href wins over the older xlink:href, as in SVG 2.
    const std::string_view href = (plain ? plain : use.attribute("xlink:href")).value();
    // A reference that is not to an id in this document gives an empty node, which tests as false.
    if (!href.starts_with('#')) return {};
    const auto found = defined_.find(href.substr(1));
    return found == defined_.end() ? pugi::xml_node() : found->second;
  }

  /// What `node` draws, in the units around it, with its transform.
  Box boxOf(pugi::xml_node node, double stroke, double type) {
    const auto known = boxes_.find(node.internal_object());
    // The first measurement of a node stands, whatever stroke and type a later call passes. It
    // also spares measuring a group's children again when they are visited.
    if (known != boxes_.end()) return known->second;
    // A use inside the very group it refers to comes back here while that group is still being
    // measured; an unbounded box ends the recursion.
    if (!measuring_.insert(node.internal_object()).second) return Box::unbounded();  // a loop
    const Box box = measure(node, stroke, type);
    measuring_.erase(node.internal_object());
    return boxes_[node.internal_object()] = box;
  }

  Box measure(pugi::xml_node node, double stroke, double type) {
    const std::string_view tag = node.name();
    if (isDefinition(tag)) return {};
    const std::optional<Matrix> transform = transformOf(node);
    if (!transform) return Box::unbounded();
    // The pointers let one loop update either value. An element's own attribute replaces what it
    // inherited, for itself and for the children measured with it.
    for (auto [name, inherited] : {std::pair{"stroke-width", &stroke}, {"font-size", &type}}) {
      const pugi::xml_attribute attribute = node.attribute(name);
      if (!attribute) continue;
      const std::optional<double> value = whole(attribute.value());
      if (!value) return Box::unbounded();
      *inherited = *value;
    }

    Box box;
    if (tag == "g" || tag == "a") {
      for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) box.add(boxOf(child, stroke, type));
      }
      return box.mapped(*transform);
    }
    if (tag == "use") {
      const pugi::xml_node shown = target(node);
      const std::optional<double> x = length(node, "x"), y = length(node, "y");
      // A use of a symbol ends here, for example: the symbol would measure as empty, and its use
      // would be wrongly removed.
      if (!shown || isDefinition(shown.name()) || !x || !y) return Box::unbounded();
      // A definition inherits from wherever it is used, and so is measured for the widest.
      return boxOf(shown, widest_, largest_).mapped(*transform * Matrix::translation(*x, *y));
    }
    if (tag == "text") {
      return textBox(node, type).grown(2 * stroke).mapped(*transform);
    }
    if (tag == "path") {
      box = pathBox(node.attribute("d").value());
    } else if (tag == "polygon" || tag == "polyline") {
      box = pointsBox(node.attribute("points").value());
    } else {
      const char* const names[4][4] = {{"rect", "x", "y", nullptr},
                                       {"circle", "cx", "cy", "r"},
                                       {"ellipse", "cx", "cy", nullptr},
                                       {"line", "x1", "y1", nullptr}};
      const auto* shape = std::ranges::find_if(names, [&](const auto& n) { return tag == n[0]; });
      // A tag outside the table, such as image, has no known extent and is kept.
      if (shape == std::end(names)) return Box::unbounded();
      const std::optional<double> x = length(node, (*shape)[1]), y = length(node, (*shape)[2]);
      std::optional<double> across, down;
      if (tag == "rect") {
        across = length(node, "width");
        down = length(node, "height");
      } else if (tag == "circle") {
        across = down = length(node, "r");
      } else if (tag == "ellipse") {
        across = length(node, "rx");
        down = length(node, "ry");
      } else {
        across = length(node, "x2");
        down = length(node, "y2");
      }
      if (!x || !y || !across || !down) return Box::unbounded();
      if (tag == "rect" || tag == "line") {
        box.add(Point{*x, *y});
        // For a line, `across` and `down` hold its far end and not a size.
        box.add(tag == "rect" ? Point{*x + *across, *y + *down} : Point{*across, *down});
      } else {
        box.add(Point{*x - *across, *y - *down});
        box.add(Point{*x + *across, *y + *down});
      }
    }
    // Wide enough for a mitred corner at the usual limit.
    return box.grown(2 * stroke).mapped(*transform);
  }

  /// A generous guess: type of unknown metrics, anchored anywhere on its x.
  Box textBox(pugi::xml_node text, double type) const {
    for (const char* shifts : {"dx", "dy", "rotate", "textLength", "letter-spacing"}) {
      if (text.attribute(shifts)) return Box::unbounded();
    }
    for (pugi::xml_node child = text.first_child(); child; child = child.next_sibling()) {
      // A child such as tspan may place its letters elsewhere, so the extent is unknown.
      if (child.type() == pugi::node_element) return Box::unbounded();
    }
    Scanner xs(text.attribute("x").value()), ys(text.attribute("y").value());
    const std::optional<double> x = xs.atEnd() ? 0.0 : xs.number();
    const std::optional<double> y = ys.atEnd() ? 0.0 : ys.number();
    if (!x || !y) return Box::unbounded();
    // Allows one type size for each letter, on both sides of x. Five letters of size 20 at x 100
    // reach from 0 to 200, and from 30 above the baseline to 12 below it.
    const double width = type * static_cast<double>(lettersIn(text));
    Box box;
    box.add(Point{*x - width, *y - 1.5 * type});
    box.add(Point{*x + width, *y + 0.6 * type});
    return box;
  }

  /// Leaves out of `parent` the elements that `placements` show nowhere in the area. False where
  /// a definition was culled before all of its uses were known.
  bool visitChildren(pugi::xml_node parent, const std::vector<Matrix>& placements, bool anywhere) {
    for (pugi::xml_node node = parent.first_child(); node;) {
      // Taken before the node may be removed, since a removed node no longer leads to its sibling.
      const pugi::xml_node next = node.next_sibling();
      if (node.type() == pugi::node_element && !isDefinition(node.name())) {
        const Box box = boxOf(node, widest_, largest_);
        // The box already includes the element's own transform, so the placements must lead from
        // the parent's units. One placement that shows it is enough to keep it.
        const bool shown = anywhere || std::ranges::any_of(placements, [&](const Matrix& to) {
                             return box.mapped(to).meets(area_);
                           });
        if (!shown) {
          parent.remove_child(node);
          removed_ = true;
        } else if (!visitContent(node, placements, anywhere)) {
          return false;
        }
      }
      node = next;
    }
    return true;
  }

  bool visitContent(pugi::xml_node node, const std::vector<Matrix>& placements, bool anywhere) {
    const std::string_view tag = node.name();
    // Other elements are kept or removed whole; these three have content or a target to follow.
    if (tag != "g" && tag != "a" && tag != "use") return true;
    const std::optional<Matrix> transform = transformOf(node);
    // Without a readable transform nothing inside can be placed, so it is all kept, and the uses
    // in it count as anywhere.
    anywhere |= !transform;
    std::vector<Matrix> inner;
    if (!anywhere) {
      for (const Matrix& to : placements) inner.push_back(to * *transform);
    }
    if (tag != "use") return visitChildren(node, inner, anywhere);

    const pugi::xml_node shown = target(node);
    if (!shown) return true;
    Uses& uses = uses_[shown.internal_object()];
    // The definition was already culled by the uses known at that time, and may lack what this one
    // shows, so the whole cull is given up.
    if (uses.culled) return false;
    const std::optional<double> x = length(node, "x"), y = length(node, "y");
    // Once set, this stays set. With 250 placements known and 10 more to add, the sum of 260
    // passes the limit of 256.
    uses.anywhere |=
        anywhere || !x || !y || uses.placements.size() + inner.size() > kMostPlacements;
    if (uses.anywhere) return true;
    // The use's x and y act first and its transform after them, in the same order as in `measure`.
    for (const Matrix& to : inner) uses.placements.push_back(to * Matrix::translation(*x, *y));
    return true;
  }

  /// The writer defines an element before any that uses it, so from the last definition back
  /// each one's uses are all known when it comes.
  bool cullDefinitions() {
    // These must be marked before the loop below, which removes a definition that has no recorded
    // use.
    for (const pugi::xml_node use : anywhere_) {
      if (const pugi::xml_node shown = target(use)) uses_[shown.internal_object()].anywhere = true;
    }
    for (pugi::xml_node definitions : document_.children("defs")) {
      for (pugi::xml_node node = definitions.last_child(); node;) {
        const pugi::xml_node previous = node.previous_sibling();
        if (node.type() == pugi::node_element && !isDefinition(node.name())) {
          // visitContent may add entries to uses_ while this reference is held; unordered_map
          // keeps references valid when it grows, which a vector would not.
          Uses& uses = uses_[node.internal_object()];
          // Set before the content is visited, so that a definition which uses itself is noticed
          // there.
          uses.culled = true;
          if (!uses.anywhere && uses.placements.empty()) {
            definitions.remove_child(node);
            removed_ = true;
          } else if (!visitContent(node, uses.placements, uses.anywhere)) {
            return false;
          }
        }
        node = previous;
      }
    }
    return true;
  }

  const Matrix to_pixels_;
  const Rect area_;
  // The nodes held in the members below are light handles into this document and own nothing.
  pugi::xml_document document_;
  std::unordered_map<std::string_view, pugi::xml_node> defined_;
  std::vector<pugi::xml_node> anywhere_;  // uses inside paint servers
  // The key is the address of pugi's own node, which is the same for each handle to one element.
  std::unordered_map<const void*, Box> boxes_;
  std::unordered_set<const void*> measuring_;
  std::unordered_map<const void*, Uses> uses_;
  bool referable_outside_definitions_ = false;  // which a cull might take from what uses it
  // This and largest_ start at a default, so markup that states neither is still measured with a
  // stroke of 1 and type of 16.
  double widest_ = 1;
  double largest_ = 16;
  bool removed_ = false;
};

}  // namespace

std::string cull(const std::string& markup, const display::Matrix& to_pixels,
                 const display::Rect& area) {
  // Where `run` gives none, the caller gets the markup back whole.
  return Culler(to_pixels, area).run(markup).value_or(markup);
}

}  // namespace desktop
