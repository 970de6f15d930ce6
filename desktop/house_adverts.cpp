/*
 * Shows banners, full-screen adverts and a consent form from the game's own art on the stage's
 * overlay. Notices to the game are not given at once: post queues them, and deliver later runs
 * them on the stage. Strip and Showing work through the HouseAdverts that made them, which must
 * outlive them. setUp has to come before a banner is shown, since it makes the layer that banners
 * lie on.
 */
#include "desktop/house_adverts.h"

#include <utility>

namespace desktop {
namespace {

using display::Event;
using display::View;

constexpr const char* kArt = "art/adverts.svg#";
constexpr const char* kConsentKey = "consent";
constexpr double kBannerHeight = 112;
// One frame past five seconds' worth; at 30 frames a second, for example, this would be 151.
constexpr int kRewardFrame = 5 * display::Stage::kFrameRate + 1;

}  // namespace

class HouseAdverts::Strip final : public platform::Banner {
 public:
  explicit Strip(HouseAdverts& house) : house_(house) {}
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;
  ~Strip() override {
    if (view_) house_.banner_layer_->remove(*view_);
  }

  double adaptiveHeight() const override {
    // The ratio turns stage units into screen units: a screen 1440 wide over an area 720 wide
    // would make 224 of the 112.
    return kBannerHeight * house_.stage_.screen().width / house_.stage_.screenArea().width;
  }

  void load(const std::string& unit, platform::Outcome loaded) override {
    filled_ = !unit.empty();
    house_.post([loaded, filled = filled_] { loaded(filled); });
  }

  void show() override {
    // A banner whose load had an empty unit stays hidden, and a second show adds no second view.
    if (!filled_ || view_) return;
    view_ = &house_.banner_layer_->add(house_.stage_.library().symbol(kArt + std::string("banner")),
                                       "banner_mc");
    view_->setPosition({0, house_.stage_.screenArea().bottom() - kBannerHeight});
  }

 private:
  HouseAdverts& house_;
  bool filled_ = false;
  View* view_ = nullptr;
};

class HouseAdverts::Showing final : public platform::FullScreenAdvert {
 public:
  Showing(HouseAdverts& house, Kind kind, bool fills, Notices notices)
      : house_(house), kind_(kind), fills_(fills), notices_(std::move(notices)) {}

  bool isLoaded() const override { return loaded_; }

  void load() override {
    loaded_ = fills_;
    house_.post([loaded = notices_.loaded, fills = fills_] { loaded(fills); });
  }

  void show() override {
    // Showing uses up the load, so another show needs another load; without one the game hears
    // just that the advert closed.
    if (!std::exchange(loaded_, false)) return house_.post(notices_.closed);
    // The handlers below hold the house, the panel and copies of the notices, not `this`, so they
    // still work if the game drops this object while the panel is up.
    HouseAdverts* house = &house_;
    View* panel = &house->cover(kind_ == Kind::RewardedVideo ? "rewarded" : "interstitial");
    panel->child("ad_close_btn").on(Event::Tap, panel, [house, panel, closed = notices_.closed] {
      house->uncover(*panel);
      house->post(closed);
    });
    if (kind_ == Kind::RewardedVideo) {
      panel->onFrame(kRewardFrame,
                     [house, rewarded = notices_.rewarded] { house->post(rewarded); });
    }
  }

 private:
  HouseAdverts& house_;
  const Kind kind_;
  const bool fills_;
  const Notices notices_;
  bool loaded_ = false;
};

HouseAdverts::HouseAdverts(display::Stage& stage, std::unique_ptr<platform::Store> store,
                           bool installed)
    : stage_(stage),
      store_(std::move(store)),
      installed_(installed),
      answered_(store_->get(kConsentKey).has_value()) {}

void HouseAdverts::setUp() {
  // Made first, so that a banner never lies over a full-screen advert.
  banner_layer_ = &stage_.overlay().add(std::make_shared<display::Symbol>());
}

void HouseAdverts::requestConsentUpdate(platform::Outcome updated) {
  post([this, updated] { updated(installed_); });
}

void HouseAdverts::loadConsentForm(platform::Outcome loaded) {
  post([this, loaded] { loaded(installed_); });
}

void HouseAdverts::showConsentForm(platform::Notice dismissed) {
  if (consent_form_) return;
  consent_form_ = &cover("consent");
  const auto offer = [&](const char* button, const char* answer) {
    // The handler outlives this call, so it copies `answer` and `dismissed`, while `offer` itself
    // may capture by reference.
    consent_form_->child(button).on(Event::Tap, this, [this, answer, dismissed] {
      answered_ = true;  // for this run at least, should the store refuse it
      store_->set(kConsentKey, answer);
      store_->flush();
      uncover(*std::exchange(consent_form_, nullptr));
      post(dismissed);
    });
  };
  offer("consent_accept_btn", "accepted");
  offer("consent_decline_btn", "declined");
}

void HouseAdverts::createBanner(std::function<void(std::unique_ptr<platform::Banner>)> created) {
  post([this, created] { created(std::make_unique<Strip>(*this)); });
}

std::unique_ptr<platform::FullScreenAdvert> HouseAdverts::create(
    Kind kind, const std::string& unit, platform::FullScreenAdvert::Notices notices) {
  return std::make_unique<Showing>(*this, kind, !unit.empty(), std::move(notices));
}

void HouseAdverts::deliver() {
  while (!due_.empty()) {
    // A notice may post others. Taking the batch out first keeps push_back from upsetting this
    // loop, and the outer loop then delivers the newcomers in the same call.
    for (const platform::Notice& notice : std::exchange(due_, {})) stage_.run(notice);
  }
}

View& HouseAdverts::cover(const std::string& id) {
  View& panel =
      stage_.overlay().add(stage_.library().symbol(kArt + id), id + "_mc").child("panel_mc");
  // Centres a panel of the stage's nominal height: with a height of 1000 and a centre at 600, its
  // top lies at 100.
  panel.setPosition({0, stage_.screenArea().centre().y - display::Stage::kSize.height / 2});
  return panel;
}

// `cover` gave out a child of the symbol it added, so it is the parent that must leave the
// overlay.
void HouseAdverts::uncover(View& panel) { stage_.overlay().remove(*panel.parent()); }

}  // namespace desktop
