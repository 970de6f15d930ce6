#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/art/element.h"
#include "display/picture.h"

namespace desktop {

/// The presentation attributes (fill, stroke, font) that elements inherit from those around them.
using Inherited = std::map<std::string, std::string>;

/// A run of elements in which nothing moves or changes.
class SvgPicture final : public display::Picture {
 public:
  /// `mounted` elements are written without their transform and opacity: their placement has them.
  SvgPicture(std::vector<Element> elements, Inherited inherited, bool mounted)
      : elements_(std::move(elements)), inherited_(std::move(inherited)), mounted_(mounted) {}

  const std::vector<Element>& elements() const { return elements_; }
  const Inherited& inherited() const { return inherited_; }
  bool mounted() const { return mounted_; }

  /// Plain SVG content that needs no other file and no parameter.
  std::string markup() const;
  /// Equal for pictures that look the same, wherever they were placed.
  size_t fingerprint() const;
  /// The length of the markup, which tells roughly how long the picture takes to paint.
  size_t markupBytes() const;

 private:
  std::vector<Element> elements_;
  Inherited inherited_;
  bool mounted_;
  mutable std::optional<size_t> fingerprint_;
  mutable size_t markup_bytes_ = 0;
};

}  // namespace desktop
