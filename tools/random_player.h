#pragma once

#include <map>
#include <ostream>
#include <random>

#include "tools/driver.h"

namespace tools {

/// One round of seeded random input in a room. Throws Failure when the game misbehaves.
class RandomPlayer {
 public:
  /// Every command goes to `script` before it runs, as a script for drive.
  RandomPlayer(int room, unsigned seed, std::ostream& script);

  void play(int inputs);

 private:
  struct Holdings {
    const play::RoomBody* room = nullptr;
    std::map<std::string, int, std::less<>> items;
    long fruits = 0;
  };

  int below(size_t limit) { return static_cast<int>(random_() % limit); }
  void run(const std::string& command);
  void move();
  std::string anywhere();
  std::string somethingToTap();
  std::vector<Reach::Target> targets();

  Holdings holdings();
  void checkPickUps();
  void checkSlots();
  void checkTakenFruits();
  void checkWayOn();

  std::mt19937 random_;
  std::ostream& script_;
  std::vector<std::string> walkthrough_;
  bool house_adverts_;
  HeadlessGame game_;
  Driver driver_{game_};
  Holdings held_;
  size_t effects_seen_ = 0;
  int inputs_ = 0;
};

}  // namespace tools
