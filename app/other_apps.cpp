/*
 * Fills a panel's numbered app buttons from the list and icons that the main content holds, and
 * hides the buttons left over.
 */
#include "app/other_apps.h"

namespace app {

void showAppIcons(display::View& panel, int most) {
  const auto& content = panel.ancestor<MainContent>();
  const auto& apps = content.icon_info_array;
  if (apps.empty()) return panel.child("new_mc").setVisible(false);

  for (int k = 1; k <= most; ++k) {
    display::View& button = panel.child(display::numbered("app", k, "_btn"));
    // Buttons count from 1: with three apps and `most` 7, buttons 4 to 7 are hidden.
    button.setVisible(k <= std::ssize(apps));
    if (!button.visible()) continue;

    const OtherApp& app = apps[k - 1];
    const double side = k == 1 ? 72 : 48;
    button.add(
        display::Symbol::ofBitmap(content.icon_loader.at(app.image_code), {0, 0, side, side}),
        "icon_mc");
    button.makeSingleTarget();
    const LevelRoot* level_mc = &panel.ancestor<LevelRoot>();
    // The handler keeps its own copy of the address, independent of the list.
    button.on(display::Event::Tap, level_mc,
              [level_mc, url = app.app_url] { level_mc->openLink(url); });
  }
}

}  // namespace app
