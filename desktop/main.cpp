/*
 * Reads the command line, builds the window, sound, browser and clock, gives the last three to a
 * host, launches the game on it and runs the event loop until that returns. The exit status is 0
 * after a normal end or a printed text, 1 for an exception that reached main, and 2 for a wrong
 * command line.
 */
#include <iostream>
#include <stdexcept>

#include "desktop/folders.h"
#include "desktop/sdl/event_loop.h"
#include "rooms/game.h"

namespace {

constexpr const char* kUsage = "usage: quill-haven [--screen WxH] [--help] [--version]\n";
constexpr const char* kHelp = R"(
A room-escape game: find seven fruits, make the key, open the door.

  --screen WxH  the size of the phone-shaped window, such as 720x1280
  --help        show this text
  --version     show the version
)";

void complain(const std::string& what) { std::cerr << "quill-haven: " << what << '\n'; }

void play(std::optional<display::Size> screen) {
  const app::BuildSettings settings = app::configuredSettings();
  desktop::Window window(screen);
  // Locals are destroyed in reverse order, so the audio, browser and clock must be declared before
  // the host that refers to them.
  desktop::MixerAudio audio(desktop::dataFolder() / "sound");
  desktop::SdlBrowser browser;
  desktop::SystemClock clock;
  desktop::Host host({.application_id = settings.application_id,
                      .screen = screen.value_or(window.size()),
                      .data_folder = desktop::dataFolder(),
                      .save_folder = desktop::saveFolder()},
                     audio, browser, clock, complain);
  rooms::launch(host.stage(), host.device(), settings);
  desktop::runEventLoop(host, window, audio);
}

}  // namespace

int main(int argc, char** argv) try {
  std::optional<display::Size> screen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") return std::cout << kUsage << kHelp, 0;
    if (option == "--version") return std::cout << "Quill Haven " QUILL_VERSION "\n", 0;
    // `++i` steps on to the size; when --screen is the last argument, i reaches argc and the usage
    // is shown.
    if (option != "--screen" || ++i == argc) return std::cerr << kUsage, 2;
    try {
      screen = desktop::parseScreen(argv[i]);
    } catch (const std::invalid_argument& wrong) {
      complain(wrong.what());
      return std::cerr << kUsage, 2;
    }
  }
  play(screen);
  return 0;
} catch (const std::exception& error) {
  complain(error.what());
  return 1;
}
