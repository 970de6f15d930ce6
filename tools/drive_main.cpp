/*
 * Plays the game without a window, either as a server that answers commands from standard input or
 * as a check of one room's walkthrough. main gathers the options in pairs, builds the game and its
 * driver from them, and --walkthrough decides which of the two runs. Exit code 0 means success, 1
 * a failed walkthrough or an exception, 2 a wrong command line.
 */
#include <iostream>
#include <stdexcept>

#include "desktop/text.h"
#include "tools/driver.h"

namespace {

constexpr const char* kUsage =
    "usage: drive [--screen WxH] [--save-dir DIR] [--cleared N] [--server URL] [--ads house|none]"
    " [--walkthrough ROOM [--film DIR]]\n";

struct Arguments {
  tools::HeadlessGame::Options game;
  std::optional<int> walkthrough;
  std::filesystem::path film;
};

// Returns false for an unknown option and also for a value that does not fit, such as a word after
// --cleared.
bool take(const std::string& option, const std::string& value, Arguments& arguments) {
  tools::HeadlessGame::Options& game = arguments.game;
  const std::optional<int> number = desktop::toInteger(value);
  if (option == "--screen") {
    game.screen = desktop::parseScreen(value);
  } else if (option == "--save-dir") {
    game.save_folder = value;
  } else if (option == "--cleared" && number) {
    game.cleared = number;
  } else if (option == "--server") {
    game.server = value;
  } else if (option == "--ads" && (value == "house" || value == "none")) {
    game.house_adverts = value == "house";
  } else if (option == "--walkthrough" && number) {
    // Room 27 needs 26 cleared. These settings overwrite earlier ones, and a later --cleared or
    // --ads overwrites them in turn.
    arguments.walkthrough = number;
    game.cleared = *number - 1;
    game.house_adverts = false;
  } else if (option == "--film") {
    arguments.film = value;
  } else {
    return false;
  }
  return true;
}

int serve(tools::Driver& driver) {
  for (std::string line; std::getline(std::cin, line);) {
    // endl flushes, so a program at the other end of a pipe gets its answer before it sends more.
    if (tools::Driver::isCommand(line)) std::cout << driver.run(line).json << std::endl;
  }
  return 0;
}

int walk(tools::Driver& driver, int room, const std::filesystem::path& film) {
  if (!film.empty()) std::filesystem::create_directories(film);
  int number = 0;
  for (const std::string& line : tools::walkthroughOf(room)) {
    ++number;
    if (!tools::Driver::isCommand(line)) continue;
    const std::string error = driver.run(line).error;
    const std::string padded = std::to_string(1000 + number).substr(1);
    // Taken before the error is looked at, so the film also shows the line that failed.
    if (!film.empty()) driver.run("shot " + (film / (padded + ".png")).string());
    if (error.empty()) continue;
    std::cerr << "line " << number << ": " << line << "\n  " << error << '\n';
    return 1;
  }
  std::cout << "room " << room << ": the walkthrough holds\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  Arguments arguments;
  for (int i = 1; i < argc; i += 2) {
    if (std::string_view(argv[i]) == "--help") return std::cout << kUsage, 0;
    try {
      if (i + 1 < argc && take(argv[i], argv[i + 1], arguments)) continue;
    } catch (const std::invalid_argument& wrong) {
      std::cerr << "drive: " << wrong.what() << '\n';
    }
    return std::cerr << kUsage, 2;
  }
  tools::HeadlessGame game(arguments.game);
  tools::Driver driver(game);
  return arguments.walkthrough ? walk(driver, *arguments.walkthrough, arguments.film)
                               : serve(driver);
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
