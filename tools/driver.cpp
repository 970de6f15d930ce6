/*
 * Turns one line of text into an action on a running game and a JSON account of what came of it.
 * The words before "=>" are performed, those after it are compared with the game's state, and the
 * reply gathers the screen, the sounds and whatever the command itself reports. A Failure on the
 * way becomes the reply's error, while an art error goes on to the caller. Each reply takes the
 * recorded sounds and opened links out of the game, so a line tells only of what has gathered
 * since the last reply.
 */
#include "tools/driver.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "desktop/text.h"
#include "play/room_body.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Without a '#', find gives npos and substr keeps the whole line.
Words wordsOf(const std::string& line) { return desktop::split(line.substr(0, line.find('#'))); }

// A file that can't be opened ends the loop at once, so it gives the same empty list as an empty
// file.
Words linesOf(const std::string& data_file) {
  std::ifstream file(desktop::dataFolder() / data_file);
  Words lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Zero passes, so "tick 0" is accepted and runs no frame.
int countIn(const std::string& word) {
  const std::optional<int> count = desktop::toInteger(word);
  if (!count || *count < 0) throw Failure('"' + word + "\" is no count");
  return *count;
}

// An empty list reads "silent". That is how "=> silent" works: in expect both the wanted word and
// an empty list of effects come out as the same text.
std::string joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text.empty() ? "silent" : text;
}

Json describe(const display::View& view) {
  return {{"frame", view.frame()},
          {"label", view.label().empty() ? Json() : Json(view.label())},
          {"visible", view.visible()},
          {"alpha", view.alpha()}};
}

// Entry 0 of menu_array is left out, as the bar's buttons count from 1. "selected" is an index
// into the full array, so 1 stands for the first word of "menu".
Json describe(const play::RoomBody& room) {
  return {{"number", room.room_number},
          {"items", room.item_array},
          {"fruits", room.fruit_array},
          {"menu", Words(room.menu_array.begin() + 1, room.menu_array.end())},
          {"selected", room.use_item_num},
          {"hint", room.checkerHintNumberGet()}};
}

Json describe(const std::vector<Reach::Target>& targets) {
  Json list = Json::array();
  for (const auto& [view, box, point] : targets) {
    list.push_back(
        {{"path", view->path()}, {"x", box.x}, {"y", box.y}, {"w", box.width}, {"h", box.height}});
  }
  return list;
}

}  // namespace

bool Driver::isCommand(const std::string& line) { return !wordsOf(line).empty(); }

Driver::Reply Driver::run(const std::string& line) {
  const Words words = wordsOf(line);
  const auto arrow = std::ranges::find(words, "=>");
  Json extra = Json::object();
  std::string error;
  try {
    // The command goes first, so the expectations see the state it left. If it throws, they are
    // not looked at.
    perform({words.begin(), arrow}, extra);
    if (arrow != words.end()) expect({arrow + 1, words.end()});
  } catch (const desktop::ArtError&) {
    // Handlers are tried in order, so this one has to stay ahead of the wider one below.
    throw;
  } catch (const std::runtime_error& failure) {
    error = failure.what();
  }
  // A mismatch outranks the command's own error. Only the first is reported; the rest are dropped
  // by the exchange.
  if (!game_.mismatches.empty()) error = std::exchange(game_.mismatches, {}).front();

  // The exchanges empty the lists, so this must come after expect, which still reads the effects.
  Json reply{{"ok", error.empty()},
             {"screen", game_.screen()},
             {"sounds", std::exchange(game_.audio.effects, {})},
             {"music", !game_.audio.music().empty()},
             {"opened", std::exchange(game_.opened, {})}};
  if (!error.empty()) reply["error"] = error;
  if (game_.host().exited()) reply["exited"] = true;
  reply.update(extra);
  // With -1 the reply stays on one line. Bytes that aren't valid UTF-8 are replaced, where the
  // default handler would throw.
  return {error, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

void Driver::perform(const Words& words, Json& reply) {
  if (words.empty()) return;  // a line of nothing but expectations
  const std::string& verb = words.front();
  const Words arguments(words.begin() + 1, words.end());
  // Name and number of arguments must both fit, so "tick" alone falls through to the Failure at
  // the end and arguments[0] is not read.
  const auto is = [&](const char* name, size_t count) {
    return verb == name && arguments.size() == count;
  };

  // These three go by name alone, since a point takes one word or two; pointAt throws for any
  // other number.
  if (verb == "tap") return tap(arguments);
  if (verb == "press") return player_.press(pointAt(arguments));
  if (verb == "move") return player_.move(pointAt(arguments));
  if (is("release", 0)) return player_.release();
  if (is("tick", 1)) return player_.tick(countIn(arguments[0]));
  if (is("wait", 1)) return game_.wait(countIn(arguments[0]));
  if (is("shot", 1)) return desktop::writePng(game_.draw(), arguments[0]);
  if (is("background", 0)) return game_.host().setActive(false);
  if (is("foreground", 0)) return game_.host().setActive(true);
  if (is("start", 0)) return player_.start();
  if (is("until", 1)) return player_.until(arguments[0]);
  if (is("go", 1)) return player_.go(arguments[0]);
  if (is("back", 0)) return player_.back();
  if (is("use", 1)) return player_.use(arguments[0]);

  if (is("targets", 0)) {
    reply["targets"] = describe(Reach(game_.stage()).targets());
  } else if (is("view", 1)) {
    reply["view"] = describe(player_.view(arguments[0]));
  } else if (is("room", 0)) {
    reply["room"] = describe(player_.room());
  } else {
    throw Failure("no such command: " + joined(words));
  }
}

void Driver::tap(Words arguments) {
  int times = 1;
  // "x3" is a count only after another word, so "tap x3" still taps a view of that name.
  if (arguments.size() > 1 && arguments.back().starts_with('x')) {
    times = countIn(arguments.back().substr(1));
    arguments.pop_back();
  }
  // The point is worked out anew for each tap, so a view that moves is followed, and one that the
  // first tap puts out of reach makes the second throw.
  for (int i = 0; i < times; ++i) player_.tap(pointAt(arguments));
}

display::Point Driver::pointAt(const Words& arguments) const {
  if (arguments.size() == 1) return player_.pointOn(arguments[0]);
  if (arguments.size() == 2) {
    if (arguments[1] == "left") return player_.pointOn(arguments[0], Reach::Side::Left);
    if (arguments[1] == "right") return player_.pointOn(arguments[0], Reach::Side::Right);
    const std::optional<double> x = desktop::toNumber(arguments[0]);
    const std::optional<double> y = desktop::toNumber(arguments[1]);
    const display::Stage& stage = game_.stage();
    // The numbers are pixels of the screen. toSurface leads from stage units to pixels, so its
    // inverse gives the units Player takes.
    if (x && y) return stage.toSurface(stage.screen()).inverse()->map(display::Point{*x, *y});
  }
  throw Failure("give a path, a path and a side, or a pixel's x and y");
}

void Driver::expect(const Words& expectations) {
  Words sounds;
  for (const std::string& word : expectations) {
    const size_t equals = word.find('=');
    std::string found;
    if (equals == std::string::npos) {
      sounds.push_back(word);
    } else if (!holds(word.substr(0, equals), word.substr(equals + 1), found)) {
      throw Failure("expected " + word + " but found " + found);
    }
  }
  // Sounds are compared as one ordered list, so a missing, extra or misplaced one fails. A line
  // that names none leaves them unchecked.
  if (!sounds.empty() && joined(sounds) != joined(game_.audio.effects)) {
    throw Failure("expected " + joined(sounds) + " but it was " + joined(game_.audio.effects));
  }
}

// Subjects are tried from the top, so an item hides a view of the same name. `found` is filled in
// either way, for expect's message.
bool Driver::holds(const std::string& subject, const std::string& wanted, std::string& found) {
  if (subject == "screen") {
    found = game_.screen();
  } else if (subject == "music") {
    found = game_.audio.music().empty() ? "off" : "on";
  } else if (subject == "hint") {
    found = std::to_string(player_.room().checkerHintNumberGet());
  } else if (subject == "selected") {
    found = std::to_string(player_.room().use_item_num);
  } else if (game_.room() && game_.room()->item_array.contains(subject)) {
    found = std::to_string(game_.room()->itemState(subject));
  } else if (findAll(game_.stage().root(), subject).empty()) {
    found = "absent";
  } else {
    const display::View& view = player_.view(subject);
    const char* look = view.visible() && view.alpha() > 0 ? "shown" : "hidden";
    const Words facts{look, std::to_string(view.frame()), std::string(view.label())};
    found = joined(facts);
    // Any single fact will do: a view that is shown at frame 3 under the label "open" meets
    // "shown", "3" and "open" alike.
    return std::ranges::count(facts, wanted) > 0;
  }
  return found == wanted;
}

std::string roomFolder(int room) {
  return display::numbered(room < 10 ? "rooms/0" : "rooms/", room, "");
}

std::vector<std::string> walkthroughOf(int room) {
  Words lines = linesOf(roomFolder(room) + "/walkthrough.txt");
  if (lines.empty()) throw Failure(roomFolder(room) + " has no walkthrough.txt");
  return lines;
}

std::vector<std::string> detoursOf(int room) { return linesOf(roomFolder(room) + "/detours.txt"); }

}  // namespace tools
