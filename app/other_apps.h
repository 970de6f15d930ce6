#pragma once

#include "app/screen.h"

namespace app {

/// Puts the icons of the maker's other apps on the first `most` app buttons of `panel`.
void showAppIcons(display::View& panel, int most);

/// The other apps by themselves, on the title.
class OtherAppsPanel final : public Screen {
  static constexpr int APPS_MAX = 7;

  void setUp() override { startAppSet(); }
  void startAppSet() { showAppIcons(*this, APPS_MAX); }
};

}  // namespace app
