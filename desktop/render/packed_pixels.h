#pragma once

#include <optional>
#include <vector>

#include "desktop/render/canvas.h"

namespace desktop {

/// The pixels of a painted picture, squeezed for keeping. Flat colour, clear space and even
/// gradients repeat from row to row, so a close-up packs to a few hundredths of its size, and
/// unpacks in a millisecond or two.
class PackedPixels {
 public:
  /// None where the pixels would not pack.
  static std::optional<PackedPixels> pack(cairo_surface_t* surface);

  /// A new surface with the pixels as they were.
  SharedSurface unpack() const;
  size_t bytes() const { return data_.size(); }

 private:
  PackedPixels(std::vector<char> data, int width, int height)
      : data_(std::move(data)), width_(width), height_(height) {}

  std::vector<char> data_;
  int width_;
  int height_;
};

}  // namespace desktop
