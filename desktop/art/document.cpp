/*
 * Loads SVG files, checks them once while indexing their ids, and shares each parsed file among
 * its users. Errors found in the tree are traced back to a line by their offset in the file. The
 * cache holds weak pointers, so the callers decide how long a document lives.
 */
#include "desktop/art/document.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace desktop {
namespace {

constexpr auto kVocabulary = std::to_array<std::string_view>(
    {"data-name", "data-labels", "data-frames", "data-hidden", "data-hit", "data-tween",
     "data-pivot", "data-play", "data-still", "data-repeat", "data-each", "data-else"});

}  // namespace

// Members are initialised in the order of their declaration, so `file_` is built before `path` is
// moved away.
Document::Document(const std::filesystem::path& data_folder, std::string path)
    : file_(data_folder / path), path_(std::move(path)) {
  const pugi::xml_parse_result result = xml_.load_file(file_.c_str());
  if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
    throw ArtError(file_.string() + ": cannot read this art file");
  }
  if (!result) failAt(result.offset, result.description());
  if (std::string_view(root().name()) != "svg") fail(root(), "this is no SVG file");
  index(root());
}

void Document::index(pugi::xml_node node) {
  if (std::string_view(node.name()) == "filter") fail(node, "filters are too slow: use gradients");
  for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    // Looking up by name finds the first attribute of that name, so a second one differs from what
    // is found.
    if (node.attribute(attribute.name()) != attribute) {
      // The ids are indexed as views into the text that `xml_` owns, and stay valid as long as the
      // document does.
      fail(node, "the attribute " + std::string(name) + " is given twice");
    } else if (name == "id" && !ids_.emplace(attribute.value(), node).second) {
      fail(node, "the id \"" + std::string(attribute.value()) + "\" is given twice");
    } else if (name.starts_with("data-") && std::ranges::count(kVocabulary, name) == 0) {
      fail(node, "unknown attribute " + std::string(name));
    }
  }
  for (auto child = node.first_child(); child; child = child.next_sibling()) index(child);
}

pugi::xml_node Document::find(std::string_view id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

void Document::fail(pugi::xml_node node, const std::string& what) const {
  failAt(node.offset_debug(), what);
}

void Document::failAt(std::ptrdiff_t offset, const std::string& what) const {
  std::ifstream text(file_);
  int line = 1;
  for (char letter = 0; offset > 0 && text.get(letter); --offset) line += letter == '\n';
  throw ArtError(path_ + ':' + std::to_string(line) + ": " + what);
}

bool Documents::exists(const std::string& path) const {
  return documents_.contains(path) || std::filesystem::exists(data_folder_ / path);
}

std::shared_ptr<const Document> Documents::open(const std::string& path) {
  // A reference into the map, so that the assignment below updates the entry. When the last user
  // has let go, lock() gives null and the file is read again.
  std::weak_ptr<const Document>& known = documents_[path];
  std::shared_ptr<const Document> document = known.lock();
  if (!document) {
    document = std::make_shared<const Document>(data_folder_, path);
    known = document;
  }
  return document;
}

}  // namespace desktop
