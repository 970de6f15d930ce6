#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "desktop/render/canvas.h"
#include "desktop/render/packed_pixels.h"

namespace desktop {

/// One picture as pixels, for one place on the screen. Any thread may do the drawing.
class Raster {
 public:
  /// `matrix` leads to pixels. Nothing is kept outside `clip`, nor outside `screen` of a picture
  /// larger than the screen. A large picture is painted in bands of rows, by up to `threads`
  /// threads at once.
  Raster(std::string markup, display::Matrix matrix, std::optional<display::Rect> clip,
         display::Rect screen, int threads = threadsForOne());

  /// Enough that the picture a tap waits for comes sooner, with the painters busy on others.
  static int threadsForOne();

  /// Draws the picture, or waits for the thread that is drawing it. Later calls cost nothing.
  void finish();
  bool finished() const { return finished_; }
  const display::Matrix& matrix() const { return matrix_; }
  /// The memory it takes, or is expected to.
  size_t bytes() const;
  /// Packs the pixels of a finished picture, which then take memory only while someone holds them.
  /// Any thread may pack, while others hold the pixels.
  void pack();

  // After finish().
  /// The pixels, unpacked if nobody holds them. None where nothing was drawn.
  SharedSurface pixels();
  /// Whether pixels() would have to unpack them.
  bool packedAway() const;
  const display::Rect& area() const { return area_; }
  /// Why nothing was drawn; empty when all went well.
  const std::string& error() const { return error_; }
  /// Whether it holds all of the picture that falls in `region` of its pixels.
  bool covers(const display::Rect& region) const;

 private:
  void draw();
  display::Rect measure() const;
  void paintInBands(cairo_surface_t* surface, const display::Rect& area) const;
  void paintRows(cairo_surface_t* surface, const display::Rect& area, int top, int bottom) const;

  std::string markup_;
  const display::Matrix matrix_;
  const std::optional<display::Rect> clip_;
  const display::Rect screen_;
  const bool fills_clip_;
  const int threads_;

  std::once_flag once_;
  std::atomic<bool> finished_ = false;
  display::Rect area_;
  std::optional<display::Rect> kept_;  // none where the whole picture was kept
  std::string error_;

  mutable std::mutex pixels_mutex_;
  SharedSurface painted_;  // until they are packed
  std::optional<PackedPixels> packed_;
  std::weak_ptr<cairo_surface_t> unpacked_;  // while someone holds them
};

}  // namespace desktop
