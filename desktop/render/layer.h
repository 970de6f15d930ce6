#pragma once

#include <memory>
#include <span>
#include <vector>

#include "desktop/render/raster.h"
#include "display/sprites.h"

namespace desktop {

/// A sprite, ready to compose.
struct Layer {
  display::Sprite sprite;
  std::shared_ptr<Raster> raster = {};  ///< None for a bitmap.
  /// The raster being painted for it, while `raster` is one of another size that stands in.
  std::shared_ptr<Raster> awaited = {};
  SharedSurface pixels = {};    ///< The raster's, held while the layer shows them.
  display::Matrix motion = {};  ///< From the raster's place at rest, or from the bitmap.
  display::Rect bounds = {};    ///< On the target.

  void paint(cairo_t* canvas, double alpha) const;
};

/// Paints the layers of one translucent view as one picture. When they all move alike, as in a
/// zoom, they are merged once and only the result is scaled.
class GroupPainter {
 public:
  void paint(cairo_t* canvas, std::span<const Layer> group);
  /// Lets go of the merged picture, unless it was used since the last call.
  void tidy();

 private:
  using Content = std::vector<std::pair<std::shared_ptr<Raster>, double>>;

  void merge(std::span<const Layer> group);

  Content content_;
  Surface merged_;
  display::Rect area_;
  bool used_ = false;
};

}  // namespace desktop
