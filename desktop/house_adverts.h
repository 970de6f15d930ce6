#pragma once

#include <memory>
#include <vector>

#include "display/stage.h"
#include "platform/adverts.h"
#include "platform/store.h"

namespace desktop {

/// Adverts for the game itself, from its own art. They use no network and collect nothing.
class HouseAdverts final : public platform::Adverts {
 public:
  /// `store` remembers the answer to the consent form. Unless `installed`, this is a device
  /// without the extension.
  HouseAdverts(display::Stage& stage, std::unique_ptr<platform::Store> store, bool installed);

  bool supported() const override { return installed_; }
  bool supports(Kind) const override { return installed_; }
  void setUp() override;
  void initialise(platform::Notice initialised) override { post(std::move(initialised)); }

  void requestConsentUpdate(platform::Outcome updated) override;
  bool consentRequired() const override { return installed_ && !answered_; }
  bool consentFormAvailable() const override { return installed_; }
  void loadConsentForm(platform::Outcome loaded) override;
  void showConsentForm(platform::Notice dismissed) override;

  void createBanner(std::function<void(std::unique_ptr<platform::Banner>)> created) override;
  std::unique_ptr<platform::FullScreenAdvert> create(
      Kind kind, const std::string& unit, platform::FullScreenAdvert::Notices notices) override;

  /// Gives the notices that are due. Call it between frames.
  void deliver();

 private:
  class Strip;
  class Showing;

  void post(platform::Notice notice) { due_.push_back(std::move(notice)); }
  /// Covers the screen with the symbol `id`, and gives its `panel_mc`, which lies in the middle.
  display::View& cover(const std::string& id);
  void uncover(display::View& panel);

  display::Stage& stage_;
  std::unique_ptr<platform::Store> store_;
  const bool installed_;
  bool answered_;
  display::View* banner_layer_ = nullptr;
  display::View* consent_form_ = nullptr;
  std::vector<platform::Notice> due_;
};

}  // namespace desktop
