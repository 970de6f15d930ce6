/*
 * Picks a header style and a stage alignment from the ratio of screen height to width, then builds
 * the header and the advertising. Views that need room below the tall header are moved down by the
 * same test for a long display.
 */
#include "app/level_root.h"

#include <array>

#include "display/stage.h"
#include "platform/address.h"

namespace app {
namespace {

using display::Alignment;

struct Layout {
  double least_ratio;
  const char* header_label;
  Alignment alignment;
};

// Ordered from tallest to shortest, as the first match wins: 1920 / 1080 = 1.78 misses "long"
// (1.93) and takes "full" (1.76), while 1280 / 800 = 1.6 matches none and hides the header.
constexpr std::array kLayouts{Layout{1392.0 / 720, "long", Alignment::Top},
                              Layout{160.0 / 91, "full", Alignment::Bottom},
                              Layout{1180.0 / 720, "smart_info", Alignment::Bottom},
                              Layout{1166.0 / 720, "info_only", Alignment::Bottom}};

constexpr double kLongDisplayOffset = 210 + 102;

}  // namespace

void LevelRoot::setUp() {
  screen_ratio = stage().screen().height / stage().screen().width;
  View& header_mc = child("header_mc");
  layOut(header_mc);
  // Comes after layOut, since the Header constructor checks whether header_mc is visible.
  header_.emplace(*this, header_mc);
  advertising_.emplace(*this);
}

void LevelRoot::layOut(View& header_mc) {
  for (const Layout& layout : kLayouts) {
    if (screen_ratio < layout.least_ratio) continue;
    header_mc.show(layout.header_label);
    stage().setAlignment(layout.alignment);
    verticalLongDisplayPositionCheck(header_mc);
    return;
  }
  header_mc.show("full");
  header_mc.setVisible(false);
  header_mc.child("view_mc").show("webview");
}

bool LevelRoot::checkerVerticalLongDisplay() const {
  return screen_ratio >= kLayouts.front().least_ratio;
}

void LevelRoot::verticalLongDisplayPositionCheck(View& view) const {
  if (checkerVerticalLongDisplay()) view.setPosition({view.pose().x, kLongDisplayOffset});
}

void LevelRoot::openLink(const std::string& url) const {
  if (platform::isOpenable(url)) device_.browser.open(url);
}

}  // namespace app
