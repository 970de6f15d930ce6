#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace desktop {

/// A missing or malformed art file. The text is one line, with the file and the line in it.
struct ArtError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// One parsed SVG file.
class Document {
 public:
  /// `path` is relative to `data_folder`.
  Document(const std::filesystem::path& data_folder, std::string path);

  const std::string& path() const { return path_; }
  pugi::xml_node root() const { return xml_.document_element(); }
  /// An empty node when there is none.
  pugi::xml_node find(std::string_view id) const;

  [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const;

 private:
  void index(pugi::xml_node node);
  [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& what) const;

  std::filesystem::path file_;
  std::string path_;
  pugi::xml_document xml_;
  std::unordered_map<std::string_view, pugi::xml_node> ids_;
};

/// The art files in use. Each is read when first asked for, and given back once nothing read from
/// it is left, so that the art of rooms no longer shown does not add up.
class Documents {
 public:
  explicit Documents(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

  bool exists(const std::string& path) const;
  std::shared_ptr<const Document> open(const std::string& path);

 private:
  std::filesystem::path data_folder_;
  std::map<std::string, std::weak_ptr<const Document>> documents_;
};

}  // namespace desktop
