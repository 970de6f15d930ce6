/*
 * Joins the stage, storage, network, web view and adverts into the one device that the game is
 * given, and hands the game, inside the stage's run, the replies and changes of activity that come
 * between frames. setActive keeps the present state, and listen stores the callbacks that a change
 * of it runs. parseScreen stands apart and turns text into a size.
 */
#include "desktop/host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "desktop/text.h"

namespace desktop {

Host::Host(const Options& options, platform::Audio& audio, platform::Browser& browser,
           platform::Clock& clock, display::Stage::Reporter report)
    : application_id_(options.application_id),
      library_(options.data_folder),
      storage_(options.save_folder),
      stage_(options.screen, library_, std::move(report)),
      web_view_(stage_, network_),
      adverts_(stage_, storage_.open(application_id_ + ".adverts"), options.house_adverts),
      device_{*this, audio, storage_, network_, xml_, web_view_, browser, adverts_, clock} {}

Host::~Host() {
  // The game lets go of its requests and adverts while their makers are still there.
  for (display::View* view : stage_.content().children()) stage_.content().remove(*view);
}

void Host::deliverReplies() {
  stage_.run([this] { network_.poll(); });
}

void Host::setActive(bool active) {
  // exchange stores the new state and yields the old one, so a repeated call leaves before a
  // callback runs.
  if (std::exchange(active_, active) == active) return;
  if (!active) stage_.losePointer();
  // Before listen has been called this function is empty, and calling an empty std::function
  // throws.
  if (activated_) stage_.run(active ? activated_ : deactivated_);
}

void Host::listen(std::function<void()> deactivated, std::function<void()> activated) {
  deactivated_ = std::move(deactivated);
  activated_ = std::move(activated);
  if (!active_) deactivated_();  // it began to listen in the background, and must catch up
}

display::Size parseScreen(std::string_view text) {
  const size_t cross = text.find('x');
  const std::optional<int> width = toInteger(text.substr(0, cross));
  const std::optional<int> height =
      cross == std::string_view::npos ? std::nullopt : toInteger(text.substr(cross + 1));
  const auto wrong = [&](std::string_view why) {
    return std::invalid_argument("--screen " + std::string(text) + ": " + std::string(why));
  };
  if (!width || !height) throw wrong("give the width and the height in pixels, such as 720x1280");
  if (std::min(*width, *height) < 100 || std::max(*width, *height) > 8192)
    throw wrong("each side must be from 100 to 8192 pixels");
  return display::Size{static_cast<double>(*width), static_cast<double>(*height)};
}

}  // namespace desktop
