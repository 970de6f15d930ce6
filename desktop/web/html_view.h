#pragma once
#include "desktop/curl_network.h"
#include "display/stage.h"
#include "platform/web_view.h"
namespace desktop {
class HtmlView final : public platform::WebView {
 public:
  HtmlView(display::Stage&, CurlNetwork&) {}
  bool supported() const override { return false; }
  void listen(Notices) override {}
  void setOnStage(bool) override {}
  void setViewport(display::Rect) override {}
  void load(const std::string&) override {}
};
}  // namespace desktop
