/*
 * Plays a room by chance and checks as it goes that the game keeps its rules. Part of the
 * walkthrough comes first, then random taps, presses, pauses and switches to the background. All
 * of it goes through Driver as text, and each command is written to the script before it runs, so
 * the script ends with the one that failed. A hook on the player checks pick-ups, the item bar and
 * taken fruits after every input and frame, while play tests now and then that there is a way on.
 */
#include "tools/random_player.h"

#include <algorithm>
#include <utility>

#include "desktop/text.h"
#include "play/room_body.h"
#include "tools/taken_fruits.h"

namespace tools {
namespace {

using display::numbered;

/// The buttons that are there whatever the room shows.
bool isFurniture(const display::View& view) {
  // Every direct child of menu_mc counts, whatever its name.
  return view.name() == "open_btn" || view.name() == "hint_open_btn" ||
         view.parent()->name() == "menu_mc";
}

}  // namespace

RandomPlayer::RandomPlayer(int room, unsigned seed, std::ostream& script)
    : random_(seed),
      script_(script),
      walkthrough_(walkthroughOf(room)),
      house_adverts_(below(2) == 0),
      game_({.cleared = room - 1, .house_adverts = house_adverts_}) {
  // Records the options this game was made with: room 7 is played with 6 cleared. The leading "#"
  // makes the line a comment to Driver.
  script_ << "# drive --cleared " << room - 1 << " --ads " << (house_adverts_ ? "house" : "none")
          << std::endl;
  // Only commands are left, so play can choose how many to run by counting lines.
  std::erase_if(walkthrough_, std::not_fn(Driver::isCommand));
  driver_.player().after_step = [this] {
    checkPickUps();
    checkSlots();
    checkTakenFruits();
  };
}

void RandomPlayer::play(int inputs) {
  // About one round in four plays just the first command; the others play anything from one to all
  // of them.
  const int lines = below(4) == 0 ? 1 : 1 + below(walkthrough_.size());
  for (int i = 0; i < lines; ++i) run(walkthrough_[i]);
  while (inputs_ < inputs) {
    move();
    if (below(25) == 0) checkWayOn();
  }
  checkWayOn();
}

void RandomPlayer::run(const std::string& command) {
  // endl flushes, so the command is in the file even if running it crashes the process.
  script_ << command << std::endl;
  // Driver::run empties the list of effects with each reply, so the count of those seen starts
  // again from 0.
  effects_seen_ = 0;
  const std::string error = driver_.run(command).error;
  if (!error.empty()) throw Failure(error);
}

void RandomPlayer::move() {
  // Only what goes through here counts towards the round's inputs; pauses, moves and releases do
  // not.
  const auto input = [this](const std::string& command) {
    ++inputs_;
    run(command);
  };
  const auto pause = [this](int most) { run(numbered("tick ", 1 + below(most), "")); };

  // Of a thousand, 640 are taps on a target, 100 taps anywhere, 100 double taps, 135 presses, 22
  // trips to the background and 3 returns to the title.
  const int dice = below(1000);
  if (dice < 640) {
    input("tap " + somethingToTap());
  } else if (dice < 740) {
    input("tap " + anywhere());
  } else if (dice < 840) {
    // No frame passes between the two taps, so the second meets the game before it has moved on.
    input("tap " + somethingToTap() + " x2");
  } else if (dice < 975) {
    input("press " + somethingToTap());
    if (below(2) == 0) pause(12);
    if (below(3) > 0) run("move " + (below(2) == 0 ? anywhere() : somethingToTap()));
    run("release");
  } else if (dice < 997) {
    input("background");
    pause(30);
    run("foreground");
  } else if (driver_.player().canReach("open_btn")) {
    input("tap open_btn");
    input("tap title_btn");
  }
  // Mostly too short for a zoom or a transition to end.
  if (below(3) > 0) pause(below(8) == 0 ? 60 : 9);
}

std::string RandomPlayer::anywhere() {
  const display::Size screen = game_.stage().screen();
  const int x = below(static_cast<size_t>(screen.width));
  return numbered(std::to_string(x) + ' ', below(static_cast<size_t>(screen.height)), "");
}

std::string RandomPlayer::somethingToTap() {
  std::vector<Reach::Target> choice = targets();
  if (below(12) > 0) {  // or the round would be spent in the windows
    std::erase_if(choice, [](const Reach::Target& target) {
      const std::string& name = target.view->name();
      return name == "open_btn" || name == "hint_open_btn" || name == "title_btn";
    });
  }
  if (choice.empty()) return anywhere();
  // Uses the map whose inverse Driver::pointAt applies, so the pixels lead back to the target's
  // point.
  const display::Point pixel =
      game_.stage().toSurface(game_.stage().screen()).map(choice[below(choice.size())].point);
  return desktop::toText(pixel.x) + ' ' + desktop::toText(pixel.y);
}

std::vector<Reach::Target> RandomPlayer::targets() {
  std::vector<Reach::Target> targets = Reach(game_.stage()).targets();
  // While stage_mc is at "move" the size test is left out.
  const bool zooming = game_.room() && game_.room()->child("stage_mc").label() == "move";
  for (const Reach::Target& target : targets) {
    if (!zooming && target.tooSmall())
      throw Failure(target.view->path() + " is too small for a finger");
  }
  return targets;
}

RandomPlayer::Holdings RandomPlayer::holdings() {
  const play::RoomBody* room = game_.room();
  if (!room) return {};
  return {room, room->item_array, std::ranges::count(room->fruit_array, 1)};
}

void RandomPlayer::checkPickUps() {
  // Renewed before any return, so the next step compares with this one even across a change of
  // room.
  const Holdings before = std::exchange(held_, holdings());
  const std::vector<std::string>& effects = game_.audio.effects;
  // Starts at the first effect not yet seen: with 2 seen and 3 in the list, only the third is
  // counted.
  const auto fresh = effects.begin() + std::exchange(effects_seen_, effects.size());
  if (!held_.room || held_.room != before.room) return;

  // Each new fruit must come with exactly one sound, so two sounds for one fruit fail.
  if (std::count(fresh, effects.end(), "se_fruit_get") != held_.fruits - before.fruits) {
    throw Failure("a fruit was picked twice");
  }
  // An item is gained if it is held now and was not found before, or was used and is one the room
  // gives back.
  const auto gained = std::ranges::count_if(held_.items, [&](const auto& item) {
    const int was = before.items.at(item.first);
    return item.second == play::kHeld &&
           (was == play::kNotFound || (was >= play::kUsed && held_.room->isReturnable(item.first)));
  });
  // More sounds than gains fail, but an item may come without a sound.
  if (std::count(fresh, effects.end(), "se_item_get") > gained)
    throw Failure("an item was picked up twice");
}

void RandomPlayer::checkSlots() {
  const play::RoomBody* room = game_.room();
  for (int k = 1; room && k <= play::RoomBody::MENU_MAX; ++k) {
    const display::View& slot = room->child("menu_mc").child(numbered("m", k, "_btn"));
    // Comparing the two tests with != catches both a lit slot that isn't selected and a selected
    // one that isn't lit.
    if ((slot.child("back_mc").label() == "select") != (room->use_item_num == k)) {
      throw Failure(slot.name() + " is lit without being selected, or the other way round");
    }
  }
}

void RandomPlayer::checkTakenFruits() {
  if (!game_.room()) return;
  const std::vector<std::string> shown = takenFruitsOnShow(*game_.room(), Reach(game_.stage()));
  if (!shown.empty()) throw Failure(shown.front() + " shows a fruit that has been taken");
}

/// Left alone, the game must come to offer a way on; and a place, a way out of it.
void RandomPlayer::checkWayOn() {
  // Outside a room any target will do. In a room but not in a place, it must not be furniture; in
  // a place, only the two arrows count, however much else can be touched.
  const auto leadsOn = [this](const Reach::Target& target) {
    if (!game_.room()) return true;
    const std::string path = target.view->path();
    if (path.find(".place_mc.") == std::string::npos) return !isFurniture(*target.view);
    return path.ends_with("place_mc.back_btn") || path.ends_with("place_mc.prev_btn");
  };
  // Looks ten times with 24 frames after each, so the game gets 240 frames before this gives up.
  for (int second = 0; second < 10; ++second) {
    if (std::ranges::any_of(targets(), leadsOn)) return;
    run("tick 24");
  }
  throw Failure("there is no way on from this screen");
}

}  // namespace tools
