/*
 * Draws sprites onto a cairo canvas through one clipped, faded copy. A group of one goes straight
 * to the target; a larger one is first made into a single picture, so that the group's alpha
 * applies once. That picture is kept between calls while the layers move alike, and otherwise
 * built afresh in a temporary cairo group. The kept one serves a single paint between two calls of
 * tidy(), which drops it if none used it.
 */
#include "desktop/render/layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

using display::Matrix;
using display::Rect;

void compose(cairo_t* canvas, cairo_surface_t* source, const Matrix& matrix, const Rect& bounds,
             double alpha, cairo_filter_t filter = CAIRO_FILTER_BILINEAR) {
  if (bounds.empty() || !source) return;
  cairo_save(canvas);
  clipTo(canvas, bounds);
  // After the clip, as `bounds` is on the target, and before the source, which cairo ties to the
  // transform in force when it is set.
  transform(canvas, matrix);
  cairo_set_source_surface(canvas, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas), filter);
  cairo_paint_with_alpha(canvas, alpha);
  cairo_restore(canvas);
}

Matrix toCorner(const Rect& area) { return Matrix::translation(area.x, area.y); }

// A bitmap has no raster, so one among the layers, even the first, rules out merging.
bool movesLike(const Layer& layer, const Layer& other) {
  const Matrix& m = layer.motion;
  const Matrix& n = other.motion;
  const double distance = std::abs(m.a - n.a) + std::abs(m.b - n.b) + std::abs(m.c - n.c) +
                          std::abs(m.d - n.d) + std::abs(m.e - n.e) + std::abs(m.f - n.f);
  return layer.raster && distance < 1e-6;
}

}  // namespace

void Layer::paint(cairo_t* canvas, double alpha) const {
  alpha *= sprite.alpha;
  if (raster)
    return compose(canvas, pixels.get(), motion * toCorner(raster->area()), bounds, alpha);
  // A raster is scaled only while it moves, where speed counts; a bitmap may be far from its size.
  const Surface bitmap = surfaceOver(dynamic_cast<const display::Bitmap&>(*sprite.picture));
  compose(canvas, bitmap.get(), motion, bounds, alpha, CAIRO_FILTER_GOOD);
}

void GroupPainter::paint(cairo_t* canvas, std::span<const Layer> group) {
  const Layer& first = group.front();
  const double alpha = first.sprite.group_alpha;
  if (group.size() == 1) return first.paint(canvas, alpha);

  Rect bounds;
  for (const Layer& layer : group) bounds = bounds.united(layer.bounds);
  const bool rigid =
      std::ranges::all_of(group, [&](const Layer& layer) { return movesLike(layer, first); });
  if (rigid && !std::exchange(used_, true)) {
    merge(group);
    return compose(canvas, merged_.get(), first.motion * toCorner(area_), bounds, alpha);
  }
  cairo_save(canvas);
  clipTo(canvas, bounds);
  cairo_push_group(canvas);
  // Full strength here, since the group's alpha follows below: two opaque layers each at 0.5 would
  // cover 0.75 where they overlap.
  for (const Layer& layer : group) layer.paint(canvas, 1);
  cairo_pop_group_to_source(canvas);
  cairo_paint_with_alpha(canvas, alpha);
  cairo_restore(canvas);
}

void GroupPainter::merge(std::span<const Layer> group) {
  Content content;
  // Motion is left out, so a zoom reuses the picture. The shared pointers keep these rasters
  // alive, so an equal address means the same raster.
  for (const Layer& layer : group) content.emplace_back(layer.raster, layer.sprite.alpha);
  if (content == content_) return;
  content_ = std::move(content);

  area_ = {};
  for (const Layer& layer : group) area_ = area_.united(layer.raster->area());
  merged_ = makeSurface({area_.width, area_.height});
  const Canvas canvas(cairo_create(merged_.get()));
  // With `area_.x` at 40, a raster at 55 lands at 15.
  cairo_translate(canvas.get(), -area_.x, -area_.y);
  for (const Layer& layer : group) {
    const Rect& area = layer.raster->area();
    compose(canvas.get(), layer.pixels.get(), toCorner(area), area, layer.sprite.alpha);
  }
}

void GroupPainter::tidy() {
  if (!std::exchange(used_, false)) *this = {};
}

}  // namespace desktop
