#pragma once

#include <functional>
#include <set>

#include "desktop/web/curl_network.h"
#include "desktop/web/html_painter.h"

namespace desktop {

/// One web page, from its request on. It runs no scripts.
class HtmlPage {
 public:
  /// `loaded` is called once, and may destroy the page. A missing image does not fail it.
  HtmlPage(CurlNetwork& network, const std::string& url,
           std::function<void(bool succeeded)> loaded);
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;

  // Once it has loaded.

  /// Lays the page out in `viewport`, and draws it finely enough for any window.
  std::shared_ptr<const display::Bitmap> draw(display::Size viewport);
  /// Where a tap at `point` leads; empty off the links.
  std::string linkAt(display::Point point);

 private:
  void receive(const std::optional<CurlNetwork::Reply>& reply);
  void parseAndFetch();
  bool mayFetch(const std::string& url);
  void arrived();
  void finish(bool succeeded);

  CurlNetwork& network_;
  std::function<void(bool)> loaded_;
  std::string html_;
  std::vector<platform::Request> requests_;
  std::set<std::string> fetched_;
  int awaited_ = 0;

  litehtml::context context_;
  std::optional<HtmlPainter> painter_;
  litehtml::document::ptr document_;
};

}  // namespace desktop
