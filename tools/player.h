#pragma once

#include <stdexcept>
#include <string>

#include "tools/headless_game.h"
#include "tools/reach.h"

namespace tools {

/// The game does not allow what was asked, or is not as expected.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Plays a game with one finger, through the real hit testing. Throws Failure.
class Player {
 public:
  explicit Player(HeadlessGame& game) : game_(game) {}

  /// The shallowest view that `path` names.
  display::View& view(const std::string& path) const;
  bool canReach(const std::string& path) const;
  /// In stage units, as are the points below.
  display::Point pointOn(const std::string& path, Reach::Side side = Reach::Side::Any) const;
  play::RoomBody& room() const;

  void move(display::Point point);
  void press(display::Point point);
  void release();
  void tap(display::Point point);
  void tap(const std::string& path) { tap(pointOn(path)); }

  /// Lets frames pass until a finger can reach `path`, getting past any advert or consent form.
  void until(const std::string& path);
  /// Lets frames pass until the main content shows the screen of that label.
  void untilScreen(const std::string& label);
  /// From the launch or the title into the room on offer, past its start card.
  void start();
  /// Zooms into a place.
  void go(const std::string& place);
  /// Taps the arrow: out of a close-up, or else out of the place.
  void back();
  /// Selects an item in the bar.
  void use(const std::string& item);

  /// Runs after every input and every frame.
  std::function<void()> after_step = [] {};
  void tick(int frames);

 private:
  void settle();

  HeadlessGame& game_;
};

}  // namespace tools
