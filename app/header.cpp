/*
 * Shows a server page in a web view at the top of the stage and reloads it on a timer. Each load
 * raises awaiting_load_, and the completion or error that answers it lowers the flag and shows the
 * page or the error view. A full-screen advert takes the page off the stage and pauses the timer
 * until it closes, when the page starts afresh.
 */
#include "app/header.h"

#include <utility>

#include "app/level_root.h"

namespace app {

Header::Header(LevelRoot& level, display::View& header)
    : level_mc(level),
      header_mc(header),
      view_mc(header.child("view_mc")),
      webView(level.device().web_view),
      webview_url(level.settings().server + "/app/quill_haven/header_" + LevelRoot::device_code +
                  ".php") {
  webView.listen({
      .complete = [this] { webViewLoadComplete(); },
      .error = [this] { webViewLoadErrorCheck(); },
      .location_changing = [this](const std::string& url) { return webViewLinkBtnClick(url); },
      .focus_in = [this] { webViewFocusInCheck(); },
      .focus_out = [this] { webViewFocusOutCheck(); },
  });
  if (canShowPage()) header_mc.on(display::Event::Tick, this, &Header::webViewTimerCheck);
}

bool Header::canShowPage() const {
  return header_mc.visible() && webView.supported() && !level_mc.settings().server.empty();
}

void Header::webViewStartCheck() {
  if (!canShowPage()) return webViewLoadErrorSet();
  header_timer_cnt = 0;
  // An empty viewport keeps the page out of sight until webViewLoadComplete gives it the bounds of
  // view_mc.
  webView.setViewport({});
  webView.setOnStage(true);
  webViewLoadStart();
}

void Header::webViewTimerCheck() {
  if (header_rotation_time < seconds(60) || admob_full_screen_view) return;
  if (countPast(header_timer_cnt, header_rotation_time)) webViewLoadStart();
}

void Header::webViewLoadStart() {
  awaiting_load_ = true;
  // The rising count makes each address differ from the last one loaded by this object.
  webView.load(webview_url + "?r=" + std::to_string(total_rooms) +
               "&c=" + std::to_string(++webview_rotation) + "&v=" + std::string(header_mc.label()));
}

void Header::webViewLoadComplete() {
  // Only the first completion after a load counts; later ones come from the page itself and must
  // not move the view.
  if (!std::exchange(awaiting_load_, false)) return;
  webView.setViewport(view_mc.boundsIn(level_mc));
  view_mc.show("webview");
}

void Header::webViewLoadErrorCheck() {
  if (awaiting_load_) webViewLoadErrorSet();
}

void Header::webViewLoadErrorSet() {
  if (!header_mc.visible()) return;
  awaiting_load_ = false;
  webView.setViewport({});
  view_mc.show("error");
}

bool Header::webViewLinkBtnClick(const std::string& location) const {
  // Compares without the query: webview_url followed by "?r=27&c=3" is cut back to webview_url and
  // so stays in the view. An address with no '?' is compared whole.
  const bool leaves = location.substr(0, location.find('?')) != webview_url;
  if (!leaves || !webview_tap_flag) return true;
  level_mc.openLink(location);
  return false;
}

void Header::admobFullScreenAdOpened() {
  admob_full_screen_view = true;
  webView.setOnStage(false);
  webView.setViewport({});
}

void Header::admobFullScreenAdClosed() {
  admob_full_screen_view = false;
  view_mc.show(1);
  webViewStartCheck();
}

}  // namespace app
