/*
 * Declares the web view that keeps one page on show while the next one loads, and tells its
 * listener about loading, focus and links.
 */
#pragma once

#include <memory>

#include "desktop/web/curl_network.h"
#include "display/stage.h"
#include "platform/web_view.h"

namespace desktop {

class HtmlPage;

/// The web view: a page drawn by litehtml, as a picture in the stage's overlay.
class HtmlView final : public platform::WebView {
 public:
  HtmlView(display::Stage& stage, CurlNetwork& network);
  // Defined in the source file, where HtmlPage is complete, as the unique_ptrs need that to delete
  // it.
  ~HtmlView() override;

  bool supported() const override { return true; }
  void listen(Notices notices) override { notices_ = std::move(notices); }
  void setOnStage(bool on_stage) override;
  void setViewport(display::Rect viewport) override;
  void load(const std::string& url) override;

 private:
  void loaded(bool succeeded);
  void redraw();
  void setFocus(bool focus);
  void followLink();

  display::Stage& stage_;
  CurlNetwork& network_;
  display::View& layer_;
  Notices notices_;
  // The page on show, and the one still loading.
  std::unique_ptr<HtmlPage> page_, coming_;
  display::Rect viewport_;
  bool focus_ = false;
};

}  // namespace desktop
