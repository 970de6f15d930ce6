#include "desktop/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ranges>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using display::Matrix;
using display::Rect;
using display::Sprite;

const SvgPicture* svgOf(const Sprite& sprite) {
  return dynamic_cast<const SvgPicture*>(sprite.picture.get());
}

const display::Bitmap& bitmapOf(const Sprite& sprite) {
  return dynamic_cast<const display::Bitmap&>(*sprite.picture);
}

/// Markup this short is a shape or two, which paints within a frame however large it is.
constexpr size_t kQuickMarkupBytes = 300;

/// Enough to unpack a view that comes back, a few screens of pixels, within a few milliseconds.
constexpr size_t kUnpackers = 4;

/// Unpacks the pixels of the finished rasters side by side.
void unpack(std::vector<Layer>& layers) {
  std::vector<Layer*> packed;
  for (Layer& layer : layers) {
    if (layer.raster && layer.raster->finished() && layer.raster->packedAway()) {
      packed.push_back(&layer);
    }
  }
  if (packed.size() < 2) return;  // placing it does it
  std::atomic<size_t> next = 0;
  const auto take = [&] {
    for (size_t i; (i = next++) < packed.size();) packed[i]->pixels = packed[i]->raster->pixels();
  };
  std::vector<std::jthread> helpers;
  for (size_t helper = 1; helper < std::min(packed.size(), kUnpackers); ++helper) {
    helpers.emplace_back(take);
  }
  take();
}

/// A picture that has only moved goes by whole pixels, and so stays sharp and cheap.
Matrix snapped(const Matrix& m) {
  const double distortion = std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1);
  return distortion < 1e-6 ? Matrix::translation(std::round(m.e), std::round(m.f)) : m;
}

}  // namespace

Rect Renderer::draw(const display::View& root, const Matrix& to_pixels, cairo_surface_t* target) {
  if (to_pixels != to_pixels_ || sizeOf(target) != size_) {
    to_pixels_ = to_pixels;
    size_ = sizeOf(target);
    cache_.reset(size_);
    shown_.clear();
    whole_ = true;
  }
  const std::vector<Sprite> sprites = visibleSprites(root);
  if (!whole_ && !provisional() && std::ranges::equal(sprites, shown_, {}, {}, &Layer::sprite)) {
    return {};
  }

  const auto pictureOf = [](const Layer& layer) { return layer.sprite.picture; };
  ahead_stale_ |= !std::ranges::equal(sprites, shown_, {}, &Sprite::picture, pictureOf);
  std::vector<Layer> layers = layersOf(sprites);
  const Rect screen{0, 0, size_.width, size_.height};
  const Rect damage = whole_ ? screen : difference(shown_, layers).intersected(screen);
  shown_ = std::move(layers);
  whole_ = false;

  const Canvas canvas(cairo_create(target));
  clipTo(canvas.get(), damage);
  for (auto first = shown_.begin(); first != shown_.end();) {
    const auto end = std::find_if(first + 1, shown_.end(), [&](const Layer& layer) {
      return layer.sprite.group == 0 || layer.sprite.group != first->sprite.group;
    });
    groups_.paint(canvas.get(), {first, end});
    first = end;
  }
  cairo_surface_flush(target);
  groups_.tidy();
  cache_.trim();
  return damage;
}

display::Space Renderer::inPixels(const display::Space& space) const {
  display::Space result{to_pixels_ * space.matrix, {}};
  if (space.clip) result.clip = to_pixels_.map(*space.clip).roundedOut();
  return result;
}

std::vector<Layer> Renderer::layersOf(const std::vector<Sprite>& sprites) {
  std::vector<Layer> layers;
  for (const Sprite& sprite : sprites) layers.push_back(Layer{sprite});
  // Asked for from the top down, the painters begin at the bottom, where the scene lies, and this
  // thread then takes what they haven't from the top.
  for (Layer& layer : std::views::reverse(layers)) {
    const Sprite& sprite = layer.sprite;
    if (const SvgPicture* picture = svgOf(sprite)) {
      layer.raster = cache_.get(*picture, inPixels(sprite.rest), RasterCache::Urgency::Now);
      if (stand_ins_ == StandIns::Allowed && sprite.space != sprite.rest &&
          !layer.raster->finished()) {
        if (auto stand_in = cache_.standIn(*picture, inPixels(sprite.space))) {
          layer.awaited = std::exchange(layer.raster, std::move(stand_in));
        }
      }
    }
  }
  unpack(layers);
  for (Layer& layer : std::views::reverse(layers)) place(layer);
  return layers;
}

void Renderer::place(Layer& layer) const {
  const display::Space space = inPixels(layer.sprite.space);
  Rect source;
  if (layer.raster) {
    layer.raster->finish();
    if (!layer.pixels) layer.pixels = layer.raster->pixels();
    if (!layer.raster->error().empty()) {
      svgOf(layer.sprite)->elements().front().fail(layer.raster->error());
    }
    const Matrix from_raster = layer.raster->matrix().inverse().value_or(Matrix());
    layer.motion = snapped(space.matrix * from_raster);
    source = layer.raster->area();
  } else {
    layer.motion = snapped(space.matrix);
    source.width = bitmapOf(layer.sprite).width;
    source.height = bitmapOf(layer.sprite).height;
  }
  if (source.empty() || !layer.motion.inverse()) return;
  layer.bounds = layer.motion.map(source).roundedOut();
  if (space.clip) layer.bounds = layer.bounds.intersected(*space.clip);
}

/// Whatever lies between the layers that both lists begin with and those they end with.
Rect Renderer::difference(const std::vector<Layer>& before, const std::vector<Layer>& now) {
  const auto same = [](const Layer& a, const Layer& b) {
    return a.sprite == b.sprite && a.raster == b.raster;
  };
  auto [old_first, new_first] = std::ranges::mismatch(before, now, same);
  const auto [old_last, new_last] =
      std::mismatch(before.rbegin(), std::reverse_iterator(old_first), now.rbegin(),
                    std::reverse_iterator(new_first), same);
  Rect damage;
  for (; old_first != old_last.base(); ++old_first) damage = damage.united(old_first->bounds);
  for (; new_first != new_last.base(); ++new_first) damage = damage.united(new_first->bounds);
  return damage;
}

bool Renderer::prepareAhead(const display::View& root) {
  constexpr int kMostUnfinished = 12;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(8);
  if (std::exchange(ahead_stale_, false)) {
    std::vector<display::UpcomingSprite> upcoming = upcomingSprites(root);
    std::erase_if(upcoming, [](const auto& next) { return !svgOf(next.sprite); });
    // Of what is as near, a picture of a shape or two comes last: it leaves the budget to pictures
    // that a tap could not wait for.
    std::ranges::stable_sort(upcoming, {}, [](const auto& next) {
      return std::pair(next.jumps, svgOf(next.sprite)->markupBytes() < kQuickMarkupBytes);
    });
    ahead_.clear();
    for (auto& next : upcoming) ahead_.push_back(std::move(next.sprite));
    prepared_.clear();
    // What is kept beyond the budget should be what comes soonest, not what was drawn last.
    for (const Sprite& sprite : std::views::reverse(ahead_)) {
      cache_.touch(*svgOf(sprite), inPixels(sprite.rest));
    }
  }
  if (ahead_.empty()) return false;

  size_t bytes = 0;
  int unfinished = 0;  // their sizes are not known yet, so only a few at a time
  for (const auto& raster : prepared_) {
    bytes += raster->bytes();
    unfinished += raster->finished() ? 0 : 1;
  }
  cache_.trim();
  while (prepared_.size() < ahead_.size() && bytes < cache_.budget()) {
    if (Clock::now() > deadline || unfinished >= kMostUnfinished) return true;
    const Sprite& sprite = ahead_[prepared_.size()];
    prepared_.push_back(
        cache_.get(*svgOf(sprite), inPixels(sprite.rest), RasterCache::Urgency::Ahead));
    bytes += prepared_.back()->bytes();
    unfinished += prepared_.back()->finished() ? 0 : 1;
  }
  ahead_.clear();
  cache_.trim();
  return false;
}

bool Renderer::provisional() const {
  return std::ranges::any_of(shown_, [](const Layer& layer) { return layer.awaited != nullptr; });
}

bool Renderer::prepared() const {
  return std::ranges::all_of(prepared_, [](const auto& raster) { return raster->finished(); });
}

}  // namespace desktop
