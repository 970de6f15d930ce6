/*
 * Plays the game as one finger would, by turning paths into points and sending those to the stage
 * as pointer input. Each input ends in settle and each frame in after_step, so a hook set there
 * sees the game after every step. start, go, back and use are built from taps and frames, and
 * throw when the game doesn't come to the state they need.
 */
#include "tools/player.h"

#include <algorithm>

#include "play/room_body.h"

namespace tools {
namespace {

constexpr int kZoomFrames = 10;
constexpr int kLongestWait = 1000;

}  // namespace

display::View& Player::view(const std::string& path) const {
  const std::vector<display::View*> views = findAll(game_.stage().root(), path);
  if (views.empty()) throw Failure("there is no view " + path);
  return *views.front();
}

bool Player::canReach(const std::string& path) const {
  return Reach(game_.stage()).pointOn(path).has_value();
}

display::Point Player::pointOn(const std::string& path, Reach::Side side) const {
  if (const auto point = Reach(game_.stage()).pointOn(path, side)) return *point;
  // view throws first if the path names nothing, so this message is left for a view that exists
  // but can't be touched.
  throw Failure("a finger can't reach " + view(path).path());
}

play::RoomBody& Player::room() const {
  if (!game_.room()) throw Failure("no room is on show");
  return *game_.room();
}

void Player::move(display::Point point) {
  game_.stage().movePointer(point);
  settle();
}

void Player::press(display::Point point) {
  // press takes no point of its own, so the pointer has to be there first. release likewise acts
  // where the last move left it.
  game_.stage().movePointer(point);
  game_.stage().press();
  settle();
}

void Player::release() {
  game_.stage().release();
  settle();
}

void Player::tap(display::Point point) {
  press(point);
  release();
}

void Player::tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    game_.tick();
    after_step();
  }
}

void Player::settle() {
  // Comes before the hook, so that it sees the notices' effects, as it does after a frame.
  game_.host().deliverAdvertNotices();
  after_step();
}

void Player::until(const std::string& path) {
  for (int frame = 0; frame < kLongestWait; ++frame) {
    // Tested before any frame, so a path already within reach costs no time.
    if (canReach(path)) return;
    for (const char* way_past : {"consent_accept_btn", "ad_close_btn"}) {
      if (!findAll(game_.stage().overlay(), way_past).empty() && canReach(way_past)) tap(way_past);
    }
    tick(1);
  }
  throw Failure(path + " never came within reach");
}

void Player::start() {
  for (const char* button : {"title_mc.play_btn", "start_btn"}) {
    until(button);
    tap(button);
  }
  // Start is uncovered before the curtains have drawn back from the rest of the room.
  untilScreen("play");
}

void Player::untilScreen(const std::string& label) {
  for (int frame = 0; frame < kLongestWait; ++frame) {
    // Needs the main content to exist, so this is not for the loading screen.
    if (game_.content()->label() == label) return;
    tick(1);
  }
  throw Failure("the screen never became " + label);
}

void Player::go(const std::string& place) {
  tap(place);
  tick(kZoomFrames);
}

void Player::back() {
  // The close-up's arrow goes first. No frames pass after it, whereas leaving a place takes a
  // zoom.
  if (canReach("place_mc.prev_btn")) return tap("place_mc.prev_btn");
  tap("place_mc.back_btn");
  tick(kZoomFrames);
}

void Player::use(const std::string& item) {
  const auto& menu = room().menu_array;
  // The index in menu_array is also the number in the button's name: an item at 3 is tapped at
  // menu_mc.m3_btn.
  const auto slot = static_cast<int>(std::ranges::find(menu, item) - menu.begin());
  if (slot == std::ssize(menu)) throw Failure("the item bar has no slot for " + item);
  if (room().use_item_num != slot) tap(display::numbered("menu_mc.m", slot, "_btn"));
  if (!room().checkerUsingItem(item)) throw Failure(item + " can't be selected");
}

}  // namespace tools
