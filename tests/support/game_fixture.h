#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/level_root.h"
#include "app/main_content.h"
#include "desktop/text.h"
#include "tests/support/scripted_adverts.h"
#include "tools/driver.h"

/// The whole game, played in the words of docs/drive.md.
class GameFixture : public testing::Test {
 protected:
  /// Starts the game with `options`, in place of any that is running.
  void launch() {
    driver.reset();
    game.emplace(options);
    driver.emplace(*game);
  }

  void launchToTitle() {
    launch();
    play("until title_mc.play_btn");
  }

  /// Runs lines of commands. The first that fails ends the test.
  void play(const std::string& script) {
    for (const std::string& line : desktop::split(script, "\n;")) {
      const std::string error = driver->run(line).error;
      if (!error.empty()) throw tools::Failure(line + ": " + error);
    }
  }

  /// The links that tapping `path` opens.
  std::vector<std::string> linksFrom(const std::string& path) {
    driver->player().tap(path);
    return std::exchange(game->opened, {});
  }

  /// Lets network replies arrive until `done`. The limit is only for a test that fails.
  void waitFor(const std::function<bool()>& done) {
    for (int round = 0; round < 4000 && !done(); ++round) game->wait(5);
    if (!done()) throw tools::Failure("waited in vain");
  }

  display::View& view(const std::string& path) { return driver->player().view(path); }
  app::LevelRoot& level() { return dynamic_cast<app::LevelRoot&>(view("level_mc")); }
  app::MainContent& content() { return *game->content(); }

  tools::TemporaryFolder saves;
  ScriptedAdverts scripted;  ///< Set `options.adverts` to use them.
  tools::HeadlessGame::Options options{.save_folder = saves.path(), .house_adverts = false};
  std::optional<tools::HeadlessGame> game;
  std::optional<tools::Driver> driver;
};
