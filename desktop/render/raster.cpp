#include "desktop/render/raster.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/art/shapes.h"
#include "desktop/render/cull.h"

namespace desktop {
namespace {

using display::Matrix;
using display::Rect;
using Handle = Owned<RsvgHandle, g_object_unref>;

/// Measuring costs as much as drawing, and this much markup is a scene that fills its camera.
constexpr size_t kSceneMarkupBytes = 16'000;

void check(bool succeeded, GError* const& error) {
  const Owned<GError, g_error_free> owned(error);
  if (!succeeded) throw std::runtime_error(error ? error->message : "cannot draw it");
}

Handle parse(const std::string& markup, const Matrix& matrix) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg"><g transform=")" +
                          toSvg(matrix) + "\">" + markup + "</g></svg>";
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  check(handle != nullptr, error);
  return handle;
}

double pixelsIn(const Rect& area) { return area.width * area.height; }

/// Each band is culled to its rows, so it costs little more than its share of the pixels.
constexpr double kPixelsPerBand = 128 * 1024;

}  // namespace

Raster::Raster(std::string markup, Matrix matrix, std::optional<Rect> clip, Rect screen,
               int threads)
    : markup_(std::move(markup)),
      matrix_(matrix),
      clip_(clip),
      screen_(screen),
      fills_clip_(clip && markup_.size() > kSceneMarkupBytes),
      threads_(std::max(threads, 1)) {}

int Raster::threadsForOne() {
  // Up to half the cores: what a tap waits for is painted while the painters work on others.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 6);
}

void Raster::finish() {
  std::call_once(once_, [this] {
    try {
      draw();
    } catch (const std::runtime_error& error) {
      error_ = error.what();
    }
    // Pango would keep each thread's fonts at every size that they were ever drawn in.
    pango_cairo_font_map_set_default(nullptr);
    std::string().swap(markup_);
    finished_ = true;
  });
}

size_t Raster::bytes() const {
  const auto bytesIn = [](const Rect& area) { return static_cast<size_t>(pixelsIn(area)) * 4; };
  if (!finished_) return sizeof *this + (fills_clip_ ? bytesIn(*clip_) : 0);
  const std::lock_guard lock(pixels_mutex_);
  const bool unpacked = painted_ || !unpacked_.expired();
  return sizeof *this + (packed_ ? packed_->bytes() : 0) + (unpacked ? bytesIn(area_) : 0);
}

void Raster::pack() {
  SharedSurface painted;
  {
    const std::lock_guard lock(pixels_mutex_);
    if (!finished_ || !painted_) return;
    painted = painted_;
  }
  // Packed outside the lock: whoever wants the pixels meanwhile takes them as they were painted.
  std::optional<PackedPixels> packed = PackedPixels::pack(painted.get());
  if (!packed) return;
  const std::lock_guard lock(pixels_mutex_);
  packed_ = std::move(packed);
  unpacked_ = std::exchange(painted_, nullptr);
}

bool Raster::packedAway() const {
  const std::lock_guard lock(pixels_mutex_);
  return packed_ && !painted_ && unpacked_.expired();
}

SharedSurface Raster::pixels() {
  const std::lock_guard lock(pixels_mutex_);
  if (painted_) return painted_;
  if (SharedSurface unpacked = unpacked_.lock()) return unpacked;
  if (!packed_) return nullptr;
  SharedSurface unpacked = packed_->unpack();
  unpacked_ = unpacked;
  return unpacked;
}

Rect Raster::measure() const {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  const Handle handle = parse(markup_, matrix_);
  check(rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error),
        error);
  if (ink.width <= 0 && ink.height <= 0) return {};
  return {ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};  // room for soft edges
}

bool Raster::covers(const Rect& region) const {
  return !kept_ || (kept_->x <= region.x && kept_->y <= region.y &&
                    kept_->right() >= region.right() && kept_->bottom() >= region.bottom());
}

void Raster::draw() {
  kept_ = clip_;
  Rect area = fills_clip_ ? *clip_ : measure();
  if (clip_) area = area.intersected(*clip_);
  if (pixelsIn(area) > pixelsIn(screen_)) {
    area = area.intersected(screen_);
    kept_ = kept_ ? kept_->intersected(screen_) : screen_;
  }
  if (area.empty()) return;
  area = area.roundedOut();

  Surface surface = makeSurface({area.width, area.height});
  paintInBands(surface.get(), area);
  const Rect ink = inkOf(surface.get());
  area_ = {area.x + ink.x, area.y + ink.y, ink.width, ink.height};
  Surface kept = pixelsIn(ink) < pixelsIn(area) ? cutOut(surface.get(), ink) : std::move(surface);
  cairo_surface_flush(kept.get());
  const std::lock_guard lock(pixels_mutex_);
  painted_ = share(std::move(kept));
}

void Raster::paintInBands(cairo_surface_t* surface, const Rect& area) const {
  const int height = static_cast<int>(area.height);
  const int bands = std::clamp(static_cast<int>(pixelsIn(area) / kPixelsPerBand), 1, height);
  std::vector<std::string> errors(bands);
  std::atomic<int> next = 0;
  // Each thread takes the next band until none is left, so a band full of detail holds up no other.
  const auto paint = [&] {
    for (int band; (band = next++) < bands;) {
      try {
        paintRows(surface, area, height * band / bands, height * (band + 1) / bands);
      } catch (const std::runtime_error& error) {
        errors[band] = error.what();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < std::min(bands, threads_); ++helper) helpers.emplace_back(paint);
    paint();
  }
  cairo_surface_mark_dirty(surface);
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
}

void Raster::paintRows(cairo_surface_t* surface, const Rect& area, int top, int bottom) const {
  // A surface of its own over the band's rows, so that threads share no cairo state.
  unsigned char* rows =
      cairo_image_surface_get_data(surface) + top * cairo_image_surface_get_stride(surface);
  const Surface band(cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_ARGB32,
                                                         static_cast<int>(area.width), bottom - top,
                                                         cairo_image_surface_get_stride(surface)));
  const Canvas canvas(cairo_create(band.get()));
  const RsvgRectangle viewport{0, 0, area.width, static_cast<double>(bottom - top)};
  const Matrix to_band = Matrix::translation(-area.x, -area.y - top) * matrix_;
  GError* error = nullptr;
  const Handle handle =
      parse(cull(markup_, to_band, {0, 0, viewport.width, viewport.height}), to_band);
  check(rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error), error);
  cairo_surface_flush(band.get());
}

}  // namespace desktop
