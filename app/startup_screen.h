#pragma once

#include <vector>

#include "app/screen.h"

namespace app {

/// Fetches the settings list and the other apps' icons, for 15 seconds at the most, and then
/// starts the advertising and goes on to the title.
class StartupScreen final : public Screen {
  void setUp() override;
  void startDataLoadSet();
  void loaderTimeoutCheck();
  void startFileLoadComplete(const std::string& reply);
  void iconImageLoadStart();
  void iconImageLoadFinish(const std::string& image_code,
                           std::shared_ptr<const display::Bitmap> icon);
  bool checkerIconImageAllLoad() const;
  void iconImageAllLoadFinish();
  void goLogoFinish();
  void goTitleCheck();

  platform::Request loader;
  std::vector<platform::Request> icon_requests_;
  int loader_timeout_cnt = 0;
  size_t image_count = 0;
};

}  // namespace app
