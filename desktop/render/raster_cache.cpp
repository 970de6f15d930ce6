/*
 * Keeps rasters by picture and place, and hands them out even before the painters have finished
 * them. Meanwhile standIn() can offer a finished one of the same picture from another place.
 * Lookups stamp what they find from one counter, and trim() drops the longest unused first.
 * reset() sets the screen and the budget, so it comes before the rest.
 */
#include "desktop/render/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {
namespace {

/// Enough for the screen on show and all that one tap can bring. The fullest room view holds about
/// three and a half screens of layered pixels, and its close-ups about four more.
constexpr double kScreensKept = 8;

// Steps of 1/4096 let nearly equal places share a raster: 0.5 becomes 2048. No clip gives a width
// of -4096, which sets it apart from an empty clip at the origin.
std::array<std::int64_t, 10> quantised(const display::Space& space) {
  const auto q = [](double number) -> std::int64_t { return std::llround(number * 4096); };
  const display::Matrix& m = space.matrix;
  const display::Rect clip = space.clip.value_or(display::Rect{0, 0, -1, -1});
  return {q(m.a), q(m.b),    q(m.c),    q(m.d),        q(m.e),
          q(m.f), q(clip.x), q(clip.y), q(clip.width), q(clip.height)};
}

}  // namespace

void RasterCache::reset(display::Size screen) {
  entries_.clear();
  screen_ = {0, 0, screen.width, screen.height};
  budget_ = static_cast<size_t>(screen.width * screen.height * 4 * kScreensKept);
}

std::shared_ptr<Raster> RasterCache::get(const SvgPicture& picture, const display::Space& space,
                                         Urgency urgency) {
  const Key key{picture.fingerprint(), quantised(space)};
  Entry& entry = entries_[key];
  entry.last_use = ++uses_;
  const bool fresh = !entry.raster;
  if (fresh) {
    entry.raster = std::make_shared<Raster>(picture.markup(), space.matrix, space.clip, screen_);
  }
  // An unfinished raster may be queued again to bring it forward; a second finish() does not draw
  // again.
  if (urgency == Urgency::Now && !entry.raster->finished()) {
    painters_.paintNext(entry.raster);
  } else if (fresh) {
    painters_.paintLater(entry.raster);
  }
  return entry.raster;
}

void RasterCache::touch(const SvgPicture& picture, const display::Space& space) {
  // `find`, since `[]` would add an entry without a raster, which trim() would then dereference.
  const auto entry = entries_.find({picture.fingerprint(), quantised(space)});
  if (entry != entries_.end()) entry->second.last_use = ++uses_;
}

std::shared_ptr<Raster> RasterCache::standIn(const SvgPicture& picture,
                                             const display::Space& space) {
  const std::optional<display::Matrix> from_screen = space.matrix.inverse();
  if (!from_screen) return nullptr;
  const display::Rect shown = space.clip ? space.clip->intersected(screen_) : screen_;
  Key first{picture.fingerprint(), {}};
  first.second.fill(std::numeric_limits<std::int64_t>::min());
  Entry* best = nullptr;
  double sharpest = 0;
  for (auto it = entries_.lower_bound(first);
       it != entries_.end() && it->first.first == first.first; ++it) {
    const Raster& raster = *it->second.raster;
    // Finished comes first: until then a painter may still be writing what error() and covers()
    // read.
    if (!raster.finished() || !raster.error().empty()) continue;
    // Back from the wanted pixels to the picture, then on to this raster's: wanted at scale 2 and
    // held at 1, 0 to 800 becomes 0 to 400.
    if (!raster.covers((raster.matrix() * *from_screen).map(shown))) continue;
    const double sharpness =
        std::abs(raster.matrix().a * raster.matrix().d - raster.matrix().b * raster.matrix().c);
    if (sharpness > sharpest) {
      sharpest = sharpness;
      best = &it->second;
    }
  }
  if (!best) return nullptr;
  best->last_use = ++uses_;
  return best->raster;
}

void RasterCache::trim() {
  size_t total = 0;
  std::vector<decltype(entries_)::iterator> spare;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    total += entry->second.raster->bytes();
    // Held by the cache alone. Rasters in use elsewhere count towards the total but stay, so it
    // may end above the budget.
    if (entry->second.raster.use_count() == 1) spare.push_back(entry);
  }
  if (total <= budget_) return;
  std::ranges::sort(spare, {}, [](const auto& entry) { return entry->second.last_use; });
  for (const auto& entry : spare) {
    if (total <= budget_) break;
    total -= entry->second.raster->bytes();
    entries_.erase(entry);
  }
}

}  // namespace desktop
