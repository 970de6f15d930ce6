#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "desktop/art/svg_picture.h"
#include "desktop/render/painters.h"
#include "display/space.h"

namespace desktop {

/// The rasters of one screen size. The longest unused go when they outgrow the budget.
class RasterCache {
 public:
  enum class Urgency { Now, Ahead };

  /// Empties the cache, and sets the budget to suit a screen of this many pixels.
  void reset(display::Size screen);

  /// The raster of `picture` in `space`, which leads to pixels. A new one goes to the painters.
  std::shared_ptr<Raster> get(const SvgPicture& picture, const display::Space& space,
                              Urgency urgency);
  /// Counts the raster of `picture` in `space`, if there is one, as used just now.
  void touch(const SvgPicture& picture, const display::Space& space);
  /// A finished raster of `picture` that holds all of it that `space` shows on the screen, the
  /// sharpest there is, to be scaled while the raster for `space` is still being painted. None
  /// when no raster of it will do.
  std::shared_ptr<Raster> standIn(const SvgPicture& picture, const display::Space& space);
  /// Gets back within the budget, keeping every raster that someone else holds.
  void trim();
  size_t budget() const { return budget_; }

 private:
  using Key = std::pair<size_t, std::array<std::int64_t, 10>>;
  struct Entry {
    std::shared_ptr<Raster> raster;
    std::uint64_t last_use = 0;
  };

  display::Rect screen_;
  size_t budget_ = 0;
  std::uint64_t uses_ = 0;
  std::map<Key, Entry> entries_;
  Painters painters_;
};

}  // namespace desktop
