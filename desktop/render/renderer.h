#pragma once

#include <vector>

#include "desktop/render/layer.h"
#include "desktop/render/raster_cache.h"
#include "display/sprites.h"

namespace desktop {

/// Draws a display tree by composing cached rasters, and only where the screen has changed.
class Renderer {
 public:
  /// Whether a moving picture whose raster is still being painted may be shown meanwhile by one of
  /// its rasters at another size, scaled, rather than waiting for it. The window lets it, so that
  /// a zoom begins on time; drive's pictures stay exact.
  enum class StandIns { Allowed, Never };

  explicit Renderer(StandIns stand_ins = StandIns::Allowed) : stand_ins_(stand_ins) {}

  /// Brings `target`, which still holds the last drawing, up to date. `to_pixels` leads from
  /// stage units to it. Returns the pixels that changed: none for an unchanged screen.
  display::Rect draw(const display::View& root, const display::Matrix& to_pixels,
                     cairo_surface_t* target);
  /// Makes the next draw() paint everything, for a target that has lost its pixels.
  void invalidate() { whole_ = true; }

  /// Spends a few milliseconds on handing the painters what a tap could show next. Call it between
  /// frames; it does nothing once all is handed over, and then returns false.
  bool prepareAhead(const display::View& root);
  /// The painters have finished all that was handed to them.
  bool prepared() const;
  /// Some picture on the screen is still shown by a stand-in, so the next frame draws it again.
  bool provisional() const;

 private:
  display::Space inPixels(const display::Space& space) const;
  std::vector<Layer> layersOf(const std::vector<display::Sprite>& sprites);
  void place(Layer& layer) const;
  static display::Rect difference(const std::vector<Layer>& before, const std::vector<Layer>& now);

  const StandIns stand_ins_;
  RasterCache cache_;
  GroupPainter groups_;
  display::Matrix to_pixels_;
  display::Size size_;
  bool whole_ = true;
  std::vector<Layer> shown_;

  bool ahead_stale_ = false;
  std::vector<display::Sprite> ahead_;
  std::vector<std::shared_ptr<Raster>> prepared_;  // of the first sprites in ahead_
};

}  // namespace desktop
