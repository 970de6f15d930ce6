#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/render/raster.h"

namespace desktop {

/// The threads that finish rasters. They touch nothing else: the game itself has one thread.
class Painters {
 public:
  Painters();

  /// A raster that nobody holds any more is passed over.
  void paintNext(std::weak_ptr<Raster> raster);
  void paintLater(std::weak_ptr<Raster> raster);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wanted_;
  std::deque<std::weak_ptr<Raster>> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace desktop
