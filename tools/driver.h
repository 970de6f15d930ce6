#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "tools/player.h"

namespace tools {

/// Carries out the commands of docs/drive.md, a line at a time.
class Driver {
 public:
  explicit Driver(HeadlessGame& game) : game_(game), player_(game) {}

  Player& player() { return player_; }

  struct Reply {
    std::string error;  ///< Empty when all went well.
    std::string json;
  };
  Reply run(const std::string& line);

  /// False for a blank line or a comment.
  static bool isCommand(const std::string& line);

 private:
  using Words = std::vector<std::string>;

  void perform(const Words& words, nlohmann::ordered_json& reply);
  void tap(Words arguments);
  display::Point pointAt(const Words& arguments) const;
  void expect(const Words& expectations);
  bool holds(const std::string& subject, const std::string& wanted, std::string& found);

  HeadlessGame& game_;
  Player player_;
};

/// "rooms/07".
std::string roomFolder(int room);

/// The lines of a room's walkthrough. They begin at launch, with the rooms before it cleared.
std::vector<std::string> walkthroughOf(int room);
/// The same for what lies off the walkthrough's way; none if the room has no detours.txt.
std::vector<std::string> detoursOf(int room);

}  // namespace tools
