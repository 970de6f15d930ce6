/*
 * Plays the advertising service by storing the callbacks it is handed, for the test to fire later
 * through give(), startService() or a slot's answer(). A banner object is handed over at once,
 * though the outcome of its load waits like the others. Banners and full-screen adverts refer back
 * into this object, so it must outlive them.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "platform/adverts.h"

/// An advertising extension that answers only when, and as, a test says.
class ScriptedAdverts final : public platform::Adverts {
 public:
  /// One kind of full-screen advert.
  struct Slot {
    platform::FullScreenAdvert::Notices notices;
    bool loaded = false;
    int loads = 0, shows = 0;

    // The assignment is the argument, so isLoaded() already agrees when the notice runs. The
    // notices come from create().
    void answer(bool fills) { notices.loaded(loaded = fills); }
  };

  bool set_up_fails = false, required = false, form_available = false;
  double banner_height = 100;

  // What the game has asked for, and how to answer it.
  int starts = 0, updates = 0, banners = 0;
  platform::Notice initialised, form_dismissed;
  platform::Outcome updated, form_loaded, banner_loaded;
  Slot interstitial, video;

  /// Gives an answer that is awaited.
  template <class Notice, class... Arguments>
  static void give(Notice& notice, Arguments... arguments) {
    // Emptied before the call, so that a callback which asks again can store its new callback here
    // without losing it.
    std::exchange(notice, nullptr)(arguments...);
  }

  void startService() {
    // Goes first: `initialised` is read only after this callback has run, so an initialise() made
    // from within it is answered too.
    give(updated, true);
    give(initialised);
  }

 private:
  struct Strip final : platform::Banner {
    explicit Strip(ScriptedAdverts& owner) : adverts(owner) {}
    double adaptiveHeight() const override { return adverts.banner_height; }
    void load(const std::string&, platform::Outcome loaded) override {
      adverts.banner_loaded = loaded;
    }
    void show() override {}
    ScriptedAdverts& adverts;
  };

  struct Showing final : platform::FullScreenAdvert {
    explicit Showing(Slot& own) : slot(own) {}
    void load() override { ++slot.loads; }
    bool isLoaded() const override { return slot.loaded; }
    void show() override {
      ++slot.shows;
      // A showing uses the advert up; the next needs another answer(true).
      slot.loaded = false;
    }
    Slot& slot;
  };

  bool supported() const override { return true; }
  bool supports(Kind) const override { return true; }
  void setUp() override {
    if (set_up_fails) throw std::runtime_error("no service");
  }
  void initialise(platform::Notice notice) override {
    ++starts;
    initialised = notice;
  }
  void requestConsentUpdate(platform::Outcome outcome) override {
    ++updates;
    updated = outcome;
  }
  bool consentRequired() const override { return required; }
  bool consentFormAvailable() const override { return form_available; }
  void loadConsentForm(platform::Outcome outcome) override { form_loaded = outcome; }
  void showConsentForm(platform::Notice notice) override { form_dismissed = notice; }
  void createBanner(std::function<void(std::unique_ptr<platform::Banner>)> created) override {
    ++banners;
    created(std::make_unique<Strip>(*this));
  }
  std::unique_ptr<platform::FullScreenAdvert> create(
      Kind kind, const std::string&, platform::FullScreenAdvert::Notices notices) override {
    // Creating a kind again replaces its notices but keeps its counts and loaded flag.
    Slot& slot = kind == Kind::Interstitial ? interstitial : video;
    slot.notices = std::move(notices);
    return std::make_unique<Showing>(slot);
  }
};
