/*
 * Shows web pages as pictures on a layer of the stage. load() starts a page in coming_, and
 * loaded() moves it to page_ when it succeeds; a new page or viewport draws the picture afresh.
 * Taps are looked up in page_ and may start the next load, and presses anywhere on the stage
 * decide the focus.
 */
#include "desktop/web/html_view.h"

#include <utility>

#include "desktop/web/html_page.h"

namespace desktop {

using display::Event;
using display::View;

HtmlView::HtmlView(display::Stage& stage, CurlNetwork& network)
    : stage_(stage),
      network_(network),
      layer_(stage.overlay().add(std::make_shared<display::Symbol>(), "web_view_mc")) {
  layer_.setVisible(false);
  layer_.on(Event::Tap, this, &HtmlView::followLink);
  stage.root().on(Event::Press, this,
                  [this](View& target) { setFocus(target.parent() == &layer_); });
}

HtmlView::~HtmlView() = default;

void HtmlView::setOnStage(bool on_stage) {
  layer_.setVisible(on_stage);
  if (!on_stage) setFocus(false);
}

void HtmlView::setViewport(display::Rect viewport) {
  if (std::exchange(viewport_, viewport) != viewport) redraw();
}

void HtmlView::load(const std::string& url) {
  coming_ =
      std::make_unique<HtmlPage>(network_, url, [this](bool succeeded) { loaded(succeeded); });
}

void HtmlView::loaded(bool succeeded) {
  // Taken out first, so that a listener may call load() from its notice. After a failure the page
  // on show stays.
  std::unique_ptr<HtmlPage> page = std::move(coming_);
  if (!succeeded) return notices_.error();
  page_ = std::move(page);
  redraw();
  notices_.complete();
}

void HtmlView::redraw() {
  for (View* old : layer_.children()) layer_.remove(*old);
  // A side under 1 would be cut to 0 pixels.
  if (!page_ || viewport_.width < 1 || viewport_.height < 1) return;
  layer_.add(display::Symbol::ofBitmap(page_->draw({viewport_.width, viewport_.height}), viewport_),
             "page_mc");
}

void HtmlView::setFocus(bool focus) {
  if (std::exchange(focus_, focus) != focus) focus ? notices_.focus_in() : notices_.focus_out();
}

void HtmlView::followLink() {
  const display::Point pointer = stage_.pointer();
  // From stage to page coordinates: a pointer at 100 in a viewport starting at 40 is at 60.
  const std::string link = page_->linkAt({pointer.x - viewport_.x, pointer.y - viewport_.y});
  // The listener can turn the link down by returning false.
  if (!link.empty() && notices_.location_changing(link)) load(link);
}

}  // namespace desktop
