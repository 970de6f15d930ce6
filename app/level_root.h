#pragma once

#include <optional>

#include "app/advertising.h"
#include "app/build_settings.h"
#include "app/header.h"
#include "display/view.h"
#include "platform/device.h"

namespace app {

/// The outermost view: the loading screen on frame 1, the main content on frame 2. It lays the
/// stage out for the screen, and holds the device, the header and the advertising.
class LevelRoot final : public display::View {
 public:
  static constexpr const char* device_code = "android";

  LevelRoot(platform::Device device, BuildSettings settings)
      : device_(device), settings_(std::move(settings)) {}

  const platform::Device& device() const { return device_; }
  const BuildSettings& settings() const { return settings_; }
  Header& header() { return *header_; }
  Advertising& advertising() { return *advertising_; }

  bool checkerVerticalLongDisplay() const;
  /// On a long display, moves `view` down to make room for the tall header.
  void verticalLongDisplayPositionCheck(View& view) const;

  /// Opens `url` in the browser, unless it is of a kind that the server may not ask for.
  void openLink(const std::string& url) const;

 private:
  void setUp() override;
  void layOut(View& header_mc);

  platform::Device device_;
  BuildSettings settings_;
  double screen_ratio = 0;
  std::optional<Header> header_;
  std::optional<Advertising> advertising_;
};

}  // namespace app
