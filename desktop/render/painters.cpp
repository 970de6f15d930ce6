#include "desktop/render/painters.h"

#include <malloc.h>

#include <algorithm>

namespace desktop {
namespace {

/// Gives the holes that drawing leaves in the heap back to the system. Under the address sanitizer
/// the heap is the sanitizer's, and glibc's trim would walk arenas that were never set up.
void trimHeap() {
#ifndef __SANITIZE_ADDRESS__
  malloc_trim(0);
#endif
}

}  // namespace

Painters::Painters() {
  // Left to itself the allocator moves ever larger blocks into the threads' heaps, where freed
  // rasters stay resident. With a fixed threshold each goes straight back to the system.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
  for (unsigned i = 0; i < count; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void Painters::paintNext(std::weak_ptr<Raster> raster) {
  const std::lock_guard lock(mutex_);
  queue_.push_front(std::move(raster));
  wanted_.notify_one();
}

void Painters::paintLater(std::weak_ptr<Raster> raster) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(raster));
  wanted_.notify_one();
}

void Painters::work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    wanted_.wait(lock, stop, [this] { return !queue_.empty(); });
    if (stop.stop_requested()) return;
    const std::shared_ptr<Raster> raster = queue_.front().lock();
    queue_.pop_front();
    lock.unlock();
    if (raster) {
      raster->finish();
      raster->pack();
    }
    lock.lock();
    if (!queue_.empty()) continue;
    lock.unlock();
    trimHeap();
  }
}

}  // namespace desktop
