/*
 * Writes a picture as one self-contained piece of SVG. A Writer walks the elements, fills in their
 * parameters and copies whatever they refer to into a shared list of definitions, so that no link
 * leads out of the markup. Writing an element may define others, which may define more in turn,
 * and each definition is complete before the link to it is written. SvgPicture keeps only the hash
 * and length of the result, and builds the text anew on each call of `markup`.
 */
#include "desktop/art/svg_picture.h"

#include <algorithm>
#include <unordered_map>

#include "desktop/art/compiler.h"
#include "desktop/art/shapes.h"
#include "desktop/text.h"

namespace desktop {
namespace {

// Opens a group that `document` closes after the body. Elements inherit these values unless they
// or a group between set their own.
constexpr std::string_view kHouseStyle =
    R"(<g fill="none" stroke-linejoin="round" stroke-linecap="round" font-family="Quicksand")"
    R"( font-weight="bold">)";

// Serves both text and attribute values. Values are put in double quotes, so a single quote may
// stay as it is, and ">" needs no escape in either place.
void writeEscaped(std::string_view text, std::string& out) {
  for (const char letter : text) {
    switch (letter) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += letter;
    }
  }
}

void writeAttribute(std::string_view name, std::string_view value, std::string& out) {
  out.append(" ").append(name).append("=\"");
  writeEscaped(value, out);
  out += '"';
}

/// The renderer gives each element with `opacity` a layer as large as the picture. On a plain
/// shape the opacities of fill and stroke do the same for nothing.
bool canFadeItsPaint(const Element& element) {
  const std::string_view tag = element.tag();
  const bool shape = tag == "path" || tag == "rect" || tag == "circle" || tag == "ellipse" ||
                     tag == "polygon" || tag == "line" || tag == "polyline";
  // An element with its own fill-opacity or stroke-opacity keeps plain `opacity`: the replacement
  // would write the same attribute twice, which XML forbids.
  return shape && !element.has("fill-opacity") && !element.has("stroke-opacity");
}

/// How a `data-still` wants its views: "" is the still itself, other keys are instance names.
using Poses = std::map<std::string, std::string>;

// "open frog=hidden" gives {"": "open", "frog": "hidden"}. Without "=", `equals + 1` wraps round
// to 0, so the whole word becomes the value. A later word for the same key replaces the earlier
// one.
Poses posesOf(const Element& use) {
  Poses poses;
  for (const std::string& word : split(use.get("data-still"))) {
    const size_t equals = word.find('=');
    poses[equals == std::string::npos ? "" : word.substr(0, equals)] = word.substr(equals + 1);
  }
  return poses;
}

// Use a new Writer for each document: its definitions and their ids belong to one piece of markup
// and grow as the body is written.
class Writer {
 public:
  std::string document(const SvgPicture& picture) {
    // The body has to be written before the definitions are read, since writing it is what fills
    // them.
    std::string body(kHouseStyle);
    write(picture, body);
    return "<defs>" + definitions_ + "</defs>" + body + "</g>";
  }

 private:
  void write(const SvgPicture& picture, std::string& out) {
    out += "<g";
    for (const auto& [name, value] : picture.inherited()) {
      // The first element stands in for resolving links in inherited values, so a picture that
      // inherits anything must hold at least one element.
      writeAttribute(name, linked(picture.elements().front(), value), out);
    }
    out += '>';
    for (const Element& element : picture.elements()) write(element, picture.mounted(), out);
    out += "</g>";
  }

  // Writes the element once, or as a row of copies: "3 40 0" draws it at x 0, 40 and 80. The
  // element's own transform stays inside the definition, so the steps are measured in its parent's
  // coordinates. A count of 0 leaves an empty group.
  void write(const Element& element, bool mounted, std::string& out) {
    const std::vector<double> repeat = element.numbers(element.get("data-repeat"));
    if (repeat.empty()) return writeOnce(element, mounted, out);
    if (repeat.size() != 3) element.fail("data-repeat must be a count, an x step and a y step");

    std::string once;
    writeOnce(element, mounted, once);
    const std::string link = '#' + define(std::move(once));
    out += "<g>";  // one element, so that a use of it has all the copies
    for (int i = 0; i < repeat[0]; ++i) {
      out += "<use";
      writeAttribute("href", link, out);
      writeAttribute("x", toText(i * repeat[1]), out);
      writeAttribute("y", toText(i * repeat[2]), out);
      out += "/>";
    }
    out += "</g>";
  }

  void writeOnce(const Element& element, bool mounted, std::string& out) {
    const bool use = element.tag() == "use";
    // A file's root becomes a plain group without its viewBox, so its content is drawn in the
    // coordinates of whatever refers to it. An `<svg>` inside a file keeps its tag and viewBox.
    const bool file = element.tag() == "svg" && !element.isCamera();
    const std::string_view tag = file ? "g" : element.tag();
    out.append("<").append(tag);
    for (auto attribute = element.node().first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
      const std::string_view name = attribute.name();
      const bool places =
          name == "transform" || name == "opacity" || (use && (name == "x" || name == "y"));
      // Ids from the source are dropped because `define` hands out new ones, and two files may use
      // the same id.
      const bool ours = name == "id" || name.starts_with("data-") || name.starts_with("xmlns");
      if (ours || (mounted && places) || (file && name == "viewBox")) continue;
      writeOwnAttribute(element, name, element.fillIn(attribute.value()), out);
    }
    out += '>';
    for (auto node = element.node().first_child(); node; node = node.next_sibling()) {
      if (node.type() == pugi::node_pcdata) writeEscaped(element.fillIn(node.value()), out);
      // Children are never mounted, as only the picture's top elements have a placement that
      // carries their transform and opacity. Definitions are skipped here and written when
      // something refers to them.
      if (isDrawn(node)) write(element.child(node), false, out);
    }
    out.append("</").append(tag).append(">");
  }

  void writeOwnAttribute(const Element& element, std::string_view name, const std::string& value,
                         std::string& out) {
    // The target comes from the element itself rather than from `value`, and both spellings of the
    // attribute are written as plain `href`.
    if (name == "href" || name == "xlink:href") {
      writeAttribute("href", '#' + defineTarget(element), out);
    } else if (name == "style") {
      std::string style;
      for (const std::string& declaration : split(value, ";")) {
        // Parameters are left out: the values that use them have been filled in by now.
        if (!declaration.starts_with("--")) style += linked(element, declaration) + ';';
      }
      if (!style.empty()) writeAttribute(name, style, out);
    } else if (name == "opacity" && canFadeItsPaint(element)) {
      writeAttribute("fill-opacity", value, out);
      writeAttribute("stroke-opacity", value, out);
    } else if (name.find(':') == std::string_view::npos || name.starts_with("xml:")) {
      // Other prefixed attributes are dropped, because their namespace declarations are not
      // written. The prefix "xml" is built into XML and needs none.
      writeAttribute(name, linked(element, value), out);
    }
  }

  /// `value`, with its "url(...)" pointing into this document.
  std::string linked(const Element& element, const std::string& value) {
    const size_t start = value.find("url(");
    if (start == std::string::npos) return value;
    std::string definition;
    // The target goes into a string of its own, since links inside it may add to the definitions
    // meanwhile.
    write(element.follow(std::string_view(value).substr(start)), false, definition);
    return value.substr(0, start) + "url(#" + define(std::move(definition)) + ')';
  }

  std::string defineTarget(const Element& element) {
    std::string definition;
    if (isStill(element)) {
      Poses poses = posesOf(element);
      // `poses[""]` yields an empty pose when `data-still` gives none for the still itself.
      writeStill(element, *compileUsed(element.target()), poses[""], poses, definition);
    } else {
      write(element.target(), false, definition);
    }
    return define(std::move(definition));
  }

  // Draws one frame of a compiled symbol, and of the symbols within it, as plain groups. A pose is
  // a label, which stands for its first frame, or a frame number; empty or "shown" means frame 1.
  // The whole of `poses` is passed down, so an instance name is matched at every depth.
  void writeStill(const Element& use, const display::Symbol& symbol, const std::string& pose,
                  const Poses& poses, std::string& out) {
    int frame = toInteger(pose).value_or(1);
    if (const display::Label* label = symbol.findLabel(pose)) {
      frame = label->first;
    } else if (!pose.empty() && pose != "shown" && !toInteger(pose)) {
      use.fail("the still has no label \"" + pose + '"');
    }
    if (frame < 1 || frame > symbol.length) use.fail("the still has no frame " + pose);

    out += "<g>";
    for (const display::Placement& placement : symbol.placements) {
      // Polygons are outlines without paint, so they leave nothing in a still.
      if (!placement.frames[frame] || holds_alternative<display::Polygon>(placement.content))
        continue;
      const auto* lazy = std::get_if<display::LazySymbol>(&placement.content);
      const auto wish = lazy ? poses.find(placement.name) : poses.end();
      const std::string child_pose = wish == poses.end() ? "" : wish->second;
      // A pose other than "hidden" also brings out an instance that is hidden by default; "shown"
      // does so at its first frame.
      if (child_pose == "hidden" || (placement.hidden && child_pose.empty())) continue;

      // The groups nest in the order of the mounts, the first outermost. Each `openMount` opens
      // exactly one, which the loop below closes.
      for (const display::Mount& mount : placement.mounts) openMount(mount, frame, out);
      if (lazy) {
        writeStill(use, *lazy->get(), child_pose, poses, out);
      } else {
        // The cast relies on the compiler making its pictures as SvgPicture.
        write(static_cast<const SvgPicture&>(*std::get<0>(placement.content)), out);
      }
      for (size_t i = 0; i < placement.mounts.size(); ++i) out += "</g>";
    }
    out += "</g>";
  }

  void openMount(const display::Mount& mount, int frame, std::string& out) {
    out += "<g";
    writeAttribute("transform", toSvg(mount.matrixAt(frame)), out);
    const double alpha = mount.alphaAt(frame);
    // Full opacity needs no attribute, and a group at 0 or below is taken out of the drawing
    // altogether.
    if (alpha < 1)
      writeAttribute(alpha > 0 ? "opacity" : "display", alpha > 0 ? toText(alpha) : "none", out);
    if (mount.clip) {
      std::string clip = "<clipPath><rect";
      writeAttribute("x", toText(mount.clip->x), clip);
      writeAttribute("y", toText(mount.clip->y), clip);
      writeAttribute("width", toText(mount.clip->width), clip);
      writeAttribute("height", toText(mount.clip->height), clip);
      // SVG reads a clip path in the coordinates of the element that uses it, after that element's
      // transform, which is where the mount's clip is measured.
      writeAttribute("clip-path", "url(#" + define(clip + "/></clipPath>") + ')', out);
    }
    out += '>';
  }

  /// Adds one element to the definitions, unless the same is there already, and gives its id.
  std::string define(std::string markup) {
    // The number is the map's size before insertion: d0, d1 and so on. The key is the markup
    // without its id, so equal markup finds the earlier entry.
    const auto [entry, fresh] = ids_.try_emplace(std::move(markup), ids_.size());
    std::string id = 'd' + std::to_string(entry->second);
    if (fresh) {
      const std::string& text = entry->first;
      // The id goes right behind the tag name: "<g>" becomes "<g id="d0">". The markup must
      // therefore begin with a tag whose name ends at a space or ">".
      const size_t after_tag = text.find_first_of(" >");
      definitions_.append(text, 0, after_tag);
      writeAttribute("id", id, definitions_);
      definitions_.append(text, after_tag);
    }
    return id;
  }

  std::string definitions_;
  std::unordered_map<std::string, size_t> ids_;
};

}  // namespace

std::string SvgPicture::markup() const {
  std::string markup = Writer().document(*this);
  fingerprint_ = std::hash<std::string>()(markup);
  markup_bytes_ = markup.size();
  return markup;
}

// The hash comes from `std::hash`, so compare it only within one run of the program and do not
// store it.
size_t SvgPicture::fingerprint() const {
  if (!fingerprint_) markup();
  return *fingerprint_;
}

size_t SvgPicture::markupBytes() const {
  // The fingerprint also tells whether the length is known, because `markup` sets both.
  if (!fingerprint_) markup();
  return markup_bytes_;
}

}  // namespace desktop
