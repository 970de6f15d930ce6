#include "desktop/host.h"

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
  if (std::exchange(active_, active) == active) return;
  if (!active) stage_.losePointer();
  if (activated_) stage_.run(active ? activated_ : deactivated_);
}

void Host::listen(std::function<void()> deactivated, std::function<void()> activated) {
  deactivated_ = std::move(deactivated);
  activated_ = std::move(activated);
  if (!active_) deactivated_();  // it began to listen in the background, and must catch up
}

std::optional<display::Size> parseScreen(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const int width = toInteger(text.substr(0, cross)).value_or(0);
  const int height = toInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 100 || std::max(width, height) > 8192) return std::nullopt;
  return display::Size{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace desktop
