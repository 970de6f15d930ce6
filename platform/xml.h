#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct XmlElement {
  std::string name;
  std::string text;  ///< Without the white space around it.
  std::map<std::string, std::string> attributes;
};

class XmlReader {
 public:
  virtual ~XmlReader() = default;
  /// The elements directly inside the root, in order; none unless `text` is well-formed.
  virtual std::optional<std::vector<XmlElement>> childrenOfRoot(const std::string& text) const = 0;
};

}  // namespace platform
