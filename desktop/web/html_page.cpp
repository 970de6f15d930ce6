/*
 * Turns a web address into a picture. The reply is parsed with the painter, which notes the style
 * sheets and images it misses. These are fetched, and once the last is in the page is parsed
 * again, until a parse asks for nothing new. Then draw() lays the page out, and linkAt() looks up
 * taps in that layout, so draw() must come first.
 */
#include "desktop/web/html_page.h"

#include <algorithm>
#include <utility>

#include "desktop/render/canvas.h"

namespace desktop {
namespace {

// Ample for a banner, and little enough to lay out between two frames.
constexpr size_t kLongestText = 64 * 1024;
// Counted as '<' signs, so an element with a closing tag makes two.
constexpr long kMostTags = 500;
constexpr size_t kMostResources = 12;

constexpr int kPixelsAUnit = 2;

constexpr const char* kBrowserStyle = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, center, header, footer, section, nav { display: block }
head, title, meta, link, style, script { display: none }
html { width: 100%; height: 100% }
body { margin: 8px }
p, ul, ol { margin: 0.5em 0 }
h1 { font-size: 1.6em } h2 { font-size: 1.3em }
h1, h2, h3, h4, b, strong, th { font-weight: bold }
i, em { font-style: italic }
center { text-align: center }
a:link { color: #1a4fb4; text-decoration: underline }
img { display: inline-block }
br { display: block }
ul, ol { padding-left: 1.2em } li { display: list-item }
table { display: table } tbody { display: table-row-group } tr { display: table-row }
td, th { display: table-cell; vertical-align: middle }
)";

}  // namespace

HtmlPage::HtmlPage(CurlNetwork& network, const std::string& url, std::function<void(bool)> loaded)
    : network_(network), loaded_(std::move(loaded)) {
  context_.load_master_stylesheet(kBrowserStyle);
  requests_.push_back(network_.get(url, [this](const auto& reply) { receive(reply); }));
}

void HtmlPage::receive(const std::optional<CurlNetwork::Reply>& reply) {
  if (!reply || reply->body.size() > kLongestText ||
      std::ranges::count(reply->body, '<') > kMostTags) {
    return finish(false);
  }
  html_ = reply->body;
  painter_.emplace(reply->url);
  parseAndFetch();
}

/// Runs again when all it asked for is in, because a style sheet may name more images.
void HtmlPage::parseAndFetch() {
  // The document calls back into the painter even as it dies, to free its fonts, so document_ must
  // stay declared after painter_.
  document_ = litehtml::document::createFromUTF8(html_.c_str(), &*painter_, &context_);
  for (auto& [url, text] : painter_->resources.style_sheets) {
    if (!mayFetch(url)) continue;
    // Later parses may add entries, but std::map leaves its elements in place, so the reference to
    // the text holds. A failed or overlong sheet still counts as arrived, or the page would wait
    // for ever.
    requests_.push_back(network_.get(url, [this, &text = text](const auto& reply) {
      if (reply && reply->body.size() <= kLongestText) text = reply->body;
      arrived();
    }));
  }
  for (auto& [url, image] : painter_->resources.images) {
    if (!mayFetch(url)) continue;
    requests_.push_back(network_.loadImage(url, [this, &image = image](auto bitmap) {
      image = std::move(bitmap);
      arrived();
    }));
  }
  if (awaited_ == 0) finish(true);
}

bool HtmlPage::mayFetch(const std::string& url) {
  // Addresses from earlier parses are refused too, even failed ones, and this ends the rounds of
  // parsing.
  if (fetched_.size() == kMostResources || !fetched_.insert(url).second) return false;
  ++awaited_;
  return true;
}

void HtmlPage::arrived() {
  if (--awaited_ == 0) parseAndFetch();
}

// Moves the callback out of the page first, because the call may destroy the page. Callers touch
// no member afterwards.
void HtmlPage::finish(bool succeeded) { std::exchange(loaded_, nullptr)(succeeded); }

std::shared_ptr<const display::Bitmap> HtmlPage::draw(display::Size viewport) {
  const litehtml::position area(0, 0, static_cast<int>(viewport.width),
                                static_cast<int>(viewport.height));
  painter_->viewport = viewport;
  document_->media_changed();
  document_->render(area.width);

  auto bitmap =
      std::make_shared<display::Bitmap>(area.width * kPixelsAUnit, area.height * kPixelsAUnit);
  std::ranges::fill(bitmap->pixels, 0xffffffff);
  const Surface surface = surfaceOver(*bitmap);
  const Canvas canvas(cairo_create(surface.get()));
  // Layout stays in units: a viewport of 720 by 100 gives 1440 by 200 pixels.
  cairo_scale(canvas.get(), kPixelsAUnit, kPixelsAUnit);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(canvas.get()), 0, 0, &area);
  return bitmap;
}

std::string HtmlPage::linkAt(display::Point point) {
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  litehtml::position::vector changed;
  // Press and release at one point make a click, which reaches the painter's on_anchor_click()
  // when a link is there.
  document_->on_lbutton_down(x, y, x, y, changed);
  document_->on_lbutton_up(x, y, x, y, changed);
  return std::exchange(painter_->clicked, {});
}

}  // namespace desktop
