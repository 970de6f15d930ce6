#pragma once

#include <string>

#include "app/frame_time.h"
#include "platform/web_view.h"

namespace app {

class LevelRoot;

/// The banner across the top of tall screens: a page from the server, reloaded now and then.
class Header {
 public:
  Header(LevelRoot& level, display::View& header);
  Header(const Header&) = delete;
  Header& operator=(const Header&) = delete;

  /// Frames between two loads; under a minute's worth turns the rotation off.
  int header_rotation_time = seconds(120);
  int total_rooms = 0;

  void webViewStartCheck();
  void admobFullScreenAdOpened();
  void admobFullScreenAdClosed();

 private:
  bool canShowPage() const;
  void webViewTimerCheck();
  void webViewLoadStart();
  void webViewLoadComplete();
  void webViewLoadErrorCheck();
  void webViewLoadErrorSet();
  bool webViewLinkBtnClick(const std::string& location) const;
  void webViewFocusInCheck() { webview_tap_flag = true; }
  void webViewFocusOutCheck() { webview_tap_flag = false; }

  LevelRoot& level_mc;
  display::View& header_mc;
  display::View& view_mc;
  platform::WebView& webView;
  const std::string webview_url;
  bool webview_tap_flag = false;
  int webview_rotation = 0;
  int header_timer_cnt = 0;
  bool admob_full_screen_view = false;
  bool awaiting_load_ = false;  // the page's own changes of location are none of our business
};

}  // namespace app
