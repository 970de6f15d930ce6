#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

using Notice = std::function<void()>;
using Outcome = std::function<void(bool succeeded)>;

/// A strip at the foot of the screen, in the middle. Destroying it takes it away.
class Banner {
 public:
  virtual ~Banner() = default;
  /// The height that suits this screen, in its pixels.
  virtual double adaptiveHeight() const = 0;
  virtual void load(const std::string& unit, Outcome loaded) = 0;
  virtual void show() = 0;
};

/// An interstitial or a rewarded video. Each load is good for one showing.
class FullScreenAdvert {
 public:
  struct Notices {
    Outcome loaded;
    Notice rewarded;
    Notice closed;  ///< Dismissed, or failed to show.
  };

  virtual ~FullScreenAdvert() = default;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

/// The advertising extension with its consent platform. Every notice comes later, between frames.
class Adverts {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  virtual ~Adverts() = default;

  /// On a device without the extension only the consent operations and initialise() may be used.
  virtual bool supported() const = 0;
  virtual bool supports(Kind kind) const = 0;
  /// May throw std::runtime_error.
  virtual void setUp() = 0;
  virtual void initialise(Notice initialised) = 0;

  virtual void requestConsentUpdate(Outcome updated) = 0;
  virtual bool consentRequired() const = 0;
  virtual bool consentFormAvailable() const = 0;
  virtual void loadConsentForm(Outcome loaded) = 0;
  virtual void showConsentForm(Notice dismissed) = 0;

  virtual void createBanner(std::function<void(std::unique_ptr<Banner>)> created) = 0;
  virtual std::unique_ptr<FullScreenAdvert> create(Kind kind, const std::string& unit,
                                                   FullScreenAdvert::Notices notices) = 0;
};

}  // namespace platform
