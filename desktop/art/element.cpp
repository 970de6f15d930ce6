/*
 * Wraps an XML node with the document that owns it and the parameters in force at that place.
 * Going to a child or following a reference makes a new element that inherits the parameters of
 * the one it came from, so a used drawing sees the values of its user. Attribute text is read
 * through get(), which fills in var() on the way. Elements keep a bare pointer to the Documents,
 * which must outlive them.
 */
#include "desktop/art/element.h"

#include <algorithm>
#include <array>

#include "desktop/text.h"

namespace desktop {
namespace {

constexpr int kDeepestNesting = 100;

/// Every file may use the paints in here as if they were its own.
constexpr const char* kSharedPaints = "art/paint.svg";

/// The index of the bracket that closes the one before `from`.
size_t closingBracket(std::string_view text, size_t from) {
  int open = 1;
  for (size_t i = from; i < text.size(); ++i) {
    open += (text[i] == '(') - (text[i] == ')');
    if (open == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

bool isDrawn(pugi::xml_node node) {
  constexpr auto kNotDrawn =
      std::to_array<std::string_view>({"defs", "title", "desc", "metadata", "linearGradient",
                                       "radialGradient", "pattern", "clipPath", "mask"});
  // Text and comments are not elements, and a tag with a colon belongs to another namespace.
  const std::string_view tag = node.name();
  const bool editors_own = tag.find(':') != std::string_view::npos;
  return node.type() == pugi::node_element && !editors_own &&
         std::ranges::count(kNotDrawn, tag) == 0;
}

Element Element::at(Documents& documents, const std::string& address) {
  std::shared_ptr<const Document> document = documents.open(address.substr(0, address.find('#')));
  // Fetched first, because `document` is moved away in the next statement and arguments have no
  // fixed order of evaluation.
  const pugi::xml_node root_node = document->root();
  const Element root(documents, std::move(document), root_node, nullptr);
  // The leading slash makes the address count from the data folder instead of from the folder of
  // the document just opened.
  return root.follow('/' + address);
}

Element::Element(Documents& documents, std::shared_ptr<const Document> document,
                 pugi::xml_node node, const Element* outer)
    : documents_(&documents), document_(std::move(document)), node_(node) {
  if (outer) {
    parameters_ = outer->parameters_;
    depth_ = outer->depth_ + 1;
  }
  // Children and references both add to the depth, so a use that leads back to itself ends here
  // instead of recursing without end.
  if (depth_ > kDeepestNesting) fail("this element is used inside itself");
  // The style of a series waits for member(), since it may use var(--each), which has no value
  // yet.
  if (has("style") && !has("data-each")) readParameters();
}

Element Element::member(const std::string& each) const {
  Element member = *this;
  member.setParameter("--each", each);
  // Two digits for numbered names: "7" becomes "07", and "12" stays.
  member.setParameter("--nn", each.size() == 1 ? '0' + each : each);
  member.readParameters();
  return member;
}

void Element::readParameters() {
  // All var() in the style are filled in before the first declaration takes effect. They see the
  // values from outside, not those of their neighbours, so "--a: var(--a)" passes on the outer
  // value.
  for (const std::string& declaration : split(get("style"), ";")) {
    const size_t colon = declaration.find(':');
    if (!declaration.starts_with("--") || colon == std::string::npos) continue;
    const std::string_view value = trimmed(std::string_view(declaration).substr(colon + 1));
    setParameter(declaration.substr(0, colon), absolute(value));
  }
}

std::string Element::absolute(std::string_view value) const {
  if (!value.starts_with("url(")) return std::string(value);
  const Address address = resolve(value);
  // In "art/rooms/a.svg", "url(#g)" becomes "url(/art/rooms/a.svg#g)", which means the same from
  // any file.
  return "url(/" + address.path + '#' + address.id + ')';
}

void Element::setParameter(std::string name, std::string value) {
  // The new link goes in front of the shared chain, so it hides an outer parameter of the same
  // name without changing it for other elements.
  parameters_ =
      std::make_shared<Parameter>(Parameter{std::move(name), std::move(value), parameters_});
}

const std::string* Element::parameter(std::string_view name) const {
  for (const Parameter* link = parameters_.get(); link; link = link->outer.get()) {
    if (link->name == name) return &link->value;
  }
  return nullptr;
}

std::string Element::fillIn(std::string_view text) const {
  constexpr std::string_view kOpening = "var(";
  const size_t start = text.find(kOpening);
  if (start == std::string_view::npos) return std::string(text);
  const size_t first = start + kOpening.size();
  const size_t end = closingBracket(text, first);
  if (end == std::string_view::npos) fail("var( is never closed");

  const std::string_view inside = text.substr(first, end - first);
  // Only the first comma separates, so a fallback may hold commas itself, as in "var(--a, var(--b,
  // 2))".
  const size_t comma = inside.find(',');
  const std::string_view name = trimmed(inside.substr(0, comma));
  std::string result(text.substr(0, start));
  if (const std::string* value = parameter(name)) {
    // Inserted as it is, because stored values were filled in when they were set.
    result += *value;
  } else if (comma != std::string_view::npos) {
    result += fillIn(trimmed(inside.substr(comma + 1)));
  } else {
    fail("the parameter " + std::string(name) + " is not given");
  }
  // The rest of the text is handled by recursion: "var(--x, 3) 4" gives "3 4" when --x is not set.
  return result + fillIn(text.substr(end + 1));
}

std::string Element::get(const char* attribute) const {
  return fillIn(node_.attribute(attribute).value());
}

double Element::number(const char* attribute, double otherwise) const {
  if (!has(attribute)) return otherwise;
  // An attribute that is present but blank gives no values and is an error; `otherwise` stands in
  // only for an absent one.
  const std::vector<double> values = numbers(get(attribute));
  if (values.size() != 1) fail(std::string(attribute) + " must be one number");
  return values.front();
}

std::vector<double> Element::numbers(std::string_view text) const {
  std::vector<double> values;
  for (const std::string& word : split(text, " ,\t\r\n")) {
    const std::optional<double> value = toNumber(word);
    if (!value) fail('"' + word + "\" is no number");
    values.push_back(*value);
  }
  return values;
}

Element Element::child(pugi::xml_node node) const { return {*documents_, document_, node, this}; }

std::vector<Element> Element::contents() const {
  if (tag() == "use") return {target()};
  std::vector<Element> children;
  for (auto node = node_.first_child(); node; node = node.next_sibling()) {
    if (isDrawn(node)) children.push_back(child(node));
  }
  return children;
}

Element Element::target() const {
  const std::string href = get(has("xlink:href") ? "xlink:href" : "href");
  if (href.empty()) fail("href is missing");
  // The alternative is for a missing file; a missing id in an existing file still fails.
  const bool missing = has("data-else") && !documents_->exists(resolve(href).path);
  return follow(missing ? get("data-else") : href);
}

Element::Address Element::resolve(std::string_view reference) const {
  // Takes off "url(" and the closing bracket: "url(#g)" has 7 letters, and the 2 from index 4 are
  // "#g".
  if (reference.starts_with("url(")) reference = reference.substr(4, reference.size() - 5);
  const size_t hash = reference.find('#');
  const std::string_view file = reference.substr(0, hash);
  const std::string id(hash == std::string_view::npos ? "" : reference.substr(hash + 1));
  if (file.empty()) return {document_->path(), id};
  if (file.starts_with('/')) return {std::string(file.substr(1)), id};
  const auto folder = std::filesystem::path(document_->path()).parent_path();
  // From "art/rooms/a.svg", "../paint.svg" gives "art/paint.svg", so one file has one key in the
  // cache.
  return {(folder / file).lexically_normal().string(), id};
}

Element Element::follow(std::string_view reference) const {
  const Address address = resolve(reference);
  if (!documents_->exists(address.path)) fail("the file " + address.path + " is missing");
  std::shared_ptr<const Document> document = documents_->open(address.path);
  if (address.id.empty()) {
    const pugi::xml_node root = document->root();
    return {*documents_, std::move(document), root, this};
  }

  // The file's own id comes first, and the shared paints are asked only when it has none.
  if (!document->find(address.id) && documents_->exists(kSharedPaints)) {
    document = documents_->open(kSharedPaints);
  }
  const pugi::xml_node node = document->find(address.id);
  if (!node) fail(address.path + " has no element \"" + address.id + '"');
  // The element takes the document in which the node was found, so further references inside it
  // are resolved from that file.
  return {*documents_, std::move(document), node, this};
}

}  // namespace desktop
