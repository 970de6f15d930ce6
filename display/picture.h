#pragma once

#include <cstdint>
#include <vector>

namespace display {

/// Something to draw. The display tree only carries pictures; the renderer knows what they hold.
class Picture {
 public:
  virtual ~Picture() = default;
};

/// A picture of pixels, one unit each: premultiplied ARGB, row after row.
struct Bitmap final : Picture {
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  int width, height;
  std::vector<std::uint32_t> pixels;
};

}  // namespace display
