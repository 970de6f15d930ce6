/*
 * Runs a chain of callbacks: fetch the settings list, read it into the main content, then request
 * one image for each app in it. A missing server, a failed or unreadable reply, the time limit and
 * the last icon all end in the same finishing step. That step drops what is still under way,
 * removes apps without an icon, and lets the logo play on to the frame that opens the title.
 */
#include "app/startup_screen.h"

#include <algorithm>
#include <limits>

#include "app/whole_number.h"

namespace app {
namespace {

using display::Event;
using platform::XmlElement;

// The first element of that name counts; a missing one gives empty text, which wholeNumber turns
// into 0.
std::string textOf(const std::vector<XmlElement>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &XmlElement::name);
  return found == list.end() ? "" : found->text;
}

std::vector<OtherApp> otherAppsIn(const std::vector<XmlElement>& list) {
  const std::string base = textOf(list, "icon_image_url");
  std::vector<OtherApp> apps;
  for (const XmlElement& element : list) {
    if (element.name != "icon_list" || apps.size() == MainContent::APPS_MAX) continue;
    const auto image = element.attributes.find("image");
    // Codes follow the position in the list, from "icon1" on, and link each app to its bitmap in
    // `icon_loader`.
    apps.push_back({.image_url = image == element.attributes.end() ? base : base + image->second,
                    .app_url = element.text,
                    .image_code = "icon" + std::to_string(apps.size() + 1)});
  }
  return apps;
}

}  // namespace

void StartupScreen::setUp() {
  onFrame(20, [this] { goTitleCheck(); });
  if (level().settings().server.empty()) return iconImageAllLoadFinish();
  startDataLoadSet();
}

void StartupScreen::startDataLoadSet() {
  const std::string url = level().settings().server + "/app/setting/app_icon_list_" +
                          LevelRoot::device_code + ".php" + content().checkerNoCacheCode();
  const platform::Device& device = level().device();
  loader = device.network.post(url, {{"application_id", device.application.id()}},
                               [this](const std::optional<std::string>& reply) {
                                 reply ? startFileLoadComplete(*reply) : iconImageAllLoadFinish();
                               });
  on(Event::Tick, this, &StartupScreen::loaderTimeoutCheck);
}

void StartupScreen::loaderTimeoutCheck() {
  // The counter is not restarted after the list arrives, so the 15 seconds cover list and icons
  // together.
  if (countPast(loader_timeout_cnt, seconds(15))) iconImageAllLoadFinish();
}

void StartupScreen::startFileLoadComplete(const std::string& reply) {
  const auto list = level().device().xml.childrenOfRoot(reply);
  if (!list) return iconImageAllLoadFinish();

  // The largest number of seconds whose conversion still fits an int.
  constexpr int kMostSeconds = std::numeric_limits<int>::max() / seconds(1);
  level().header().header_rotation_time =
      seconds(wholeNumber(textOf(*list, "header_rotation_time"), kMostSeconds));
  content().sns_twitter_url = textOf(*list, "sns_twitter_url");
  content().sns_instagram_url = textOf(*list, "sns_instagram_url");
  content().icon_info_array = otherAppsIn(*list);
  iconImageLoadStart();
}

void StartupScreen::iconImageLoadStart() {
  for (const OtherApp& app : content().icon_info_array) {
    icon_requests_.push_back(level().device().network.loadImage(
        app.image_url,
        [this, code = app.image_code](auto icon) { iconImageLoadFinish(code, std::move(icon)); }));
  }
  // Without any apps no callback would come, but 0 == 0 holds here and ends the wait at once.
  if (checkerIconImageAllLoad()) iconImageAllLoadFinish();
}

void StartupScreen::iconImageLoadFinish(const std::string& image_code,
                                        std::shared_ptr<const display::Bitmap> icon) {
  if (icon) content().icon_loader[image_code] = std::move(icon);
  // Failed icons count as well, or one of them would hold up the start until the time limit.
  ++image_count;
  if (checkerIconImageAllLoad()) iconImageAllLoadFinish();
}

bool StartupScreen::checkerIconImageAllLoad() const {
  return image_count == content().icon_info_array.size();
}

void StartupScreen::iconImageAllLoadFinish() {
  // With the requests and the time limit gone, nothing can finish the start-up a second time.
  loader.reset();
  icon_requests_.clear();
  off(Event::Tick, this, &StartupScreen::loaderTimeoutCheck);

  // showAppIcons looks bitmaps up with at(), which throws for a missing code. The remaining apps
  // keep their codes, so if "icon2" failed, the second button shows "icon3".
  std::erase_if(content().icon_info_array, [this](const OtherApp& app) {
    return !content().icon_loader.contains(app.image_code);
  });
  goLogoFinish();
}

void StartupScreen::goLogoFinish() {
  play();
  advertising().startAdvSet(MainContent::ROOMS_MAX);
}

void StartupScreen::goTitleCheck() { content().show("in_title"); }

}  // namespace app
