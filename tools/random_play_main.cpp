/*
 * Plays random rounds one after another, each in a child process, and stops at the first that
 * fails. Rounds take the rooms in turn and add their number to the seed. The child leaves its
 * commands in a shared script file, which the parent prints with the options that repeat the
 * round.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "desktop/text.h"
#include "rooms/game.h"
#include "tools/random_player.h"

namespace {

constexpr const char* kUsage = "usage: random-play [--inputs N] [--seed N] [--room N]\n";
constexpr int kInputsARound = 500;

// The try covers the whole body, so a throw while the player is being set up also gives 1.
int playRound(int room, unsigned seed, const std::filesystem::path& script) try {
  std::ofstream out(script);
  tools::RandomPlayer(room, seed, out).play(kInputsARound);
  return 0;
} catch (const std::exception& failure) {
  std::cout << failure.what() << std::endl;
  return 1;
}

/// Plays in a process of its own, so that a crash too leaves its seed and script behind.
bool survives(int room, unsigned seed, const std::filesystem::path& script) {
  const pid_t child = ::fork();
  // exit keeps the child out of the parent's loop and does not destroy main's locals, so the
  // temporary folder survives for the parent.
  if (child == 0) std::exit(playRound(room, seed, script));
  int status = 0;
  // status is 0 only after a normal exit with 0, so a crash, a caught exception and a failed fork
  // all count as not surviving.
  return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, int> options{{"--inputs", 20'000}, {"--seed", 1}, {"--room", 0}};
  for (int i = 1; i < argc; i += 2) {
    const auto value = i + 1 < argc ? desktop::toInteger(argv[i + 1]) : std::nullopt;
    if (!value || !options.contains(argv[i])) return std::cerr << kUsage, 2;
    options[argv[i]] = *value;
  }
  const std::vector<int> rooms =
      options["--room"] ? std::vector{options["--room"]} : rooms::built();
  const tools::TemporaryFolder folder;
  const std::filesystem::path script = folder.path() / "script";

  int round = 0;
  // Rounds are played whole: 600 inputs take two rounds, which makes 1000.
  for (; round * kInputsARound < options["--inputs"]; ++round) {
    const int room = rooms[round % rooms.size()];
    const unsigned seed = options["--seed"] + round;
    if (survives(room, seed, script)) continue;
    std::cout << std::ifstream(script).rdbuf() << "# failed: random-play --room " << room
              << " --seed " << seed << " --inputs " << kInputsARound << '\n';
    return 1;
  }
  std::cout << round * kInputsARound << " random inputs found no fault\n";
  return 0;
}
