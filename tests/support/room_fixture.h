#pragma once

#include <initializer_list>

#include "play/room_body.h"
#include "tests/support/game_fixture.h"

/// The game played in one room, which the title offers.
class RoomFixture : public GameFixture {
 protected:
  explicit RoomFixture(int number) : number_(number) {}

  /// From launch into the room, past its start card.
  void enterRoom() {
    options.cleared = number_ - 1;
    launch();
    play("start");
  }

  play::RoomBody& room() { return *game->room(); }

  /// The items, as if picked up, without the sounds of picking them up.
  void give(std::initializer_list<const char*> items) {
    for (const char* item : items) room().itemGetSet(item);
    game->audio.effects.clear();
  }

 private:
  int number_;
};
