/*
 * Turns frames and pointer input into events on the view tree. Input goes through run(), which
 * nests: handlers may discard views, and their destruction waits until the outermost run ends.
 * Pointer input first finds the view under the pointer, updates hovered_ and then bubbles events
 * towards the root; hovered_ and pressed_ are cleared when their view leaves.
 */
#include "display/stage.h"

#include <algorithm>
#include <utility>

#include "display/hit_areas.h"

namespace display {
namespace {

void gather(View& view, std::vector<View*>& views) {
  views.push_back(&view);
  for (View* child : view.children()) gather(*child, views);
}

}  // namespace

Stage::Stage(Size screen, Library& library, Reporter report)
    : screen_(screen), library_(library), report_(std::move(report)), root_(new View) {
  const auto blank = std::make_shared<Symbol>();
  root_->stage_ = this;
  root_->symbol_ = blank;
  // With the root already set up, add() sets up each layer at once; stage_ must be in place first,
  // because making a child goes through it.
  root_->set_up_ = true;
  content_ = &root_->add(blank);
  overlay_ = &root_->add(blank);
}

Rect Stage::screenArea() const {
  // On a 1080 by 2160 screen the scale is min(1.5, 2) = 1.5, the area 720 by 1440 and the spare
  // 360, so y is -180 when centred, 0 at the top and -360 at the bottom.
  const double scale = std::min(screen_.width / kSize.width, screen_.height / kSize.height);
  const Size area{screen_.width / scale, screen_.height / scale};
  const double spare = area.height - kSize.height;
  const double above = alignment_ == Alignment::Top      ? 0
                       : alignment_ == Alignment::Bottom ? spare
                                                         : spare / 2;
  return {(kSize.width - area.width) / 2, -above, area.width, area.height};
}

Matrix Stage::toSurface(Size surface) const {
  return Matrix::fitting(screenArea(), {0, 0, surface.width, surface.height});
}

void Stage::tick() {
  if (frame_rate_ == 0) return;
  run([this] {
    std::vector<View*> views;  // those made during this frame take part from the next
    gather(*root_, views);
    for (View* view : views) view->advance();
    for (View* view : views) view->notify(Event::Tick, *view);
  });
}

void Stage::movePointer(Point point) {
  pointer_ = point;
  run([this] { hover(targetAt(pointer_)); });
}

void Stage::press() {
  run([this] {
    hover(targetAt(pointer_));
    pressed_ = hovered_;
    if (pressed_) bubble(Event::Press, *pressed_);
  });
}

void Stage::release() {
  run([this] {
    hover(targetAt(pointer_));
    if (hovered_) bubble(Event::Release, *hovered_);
    // Taken only after the Release handlers ran: if one of them discarded the pressed view,
    // forget() has cleared pressed_ and no Tap follows.
    View* pressed = std::exchange(pressed_, nullptr);
    if (pressed && pressed == hovered_) bubble(Event::Tap, *pressed);
  });
}

void Stage::losePointer() {
  pressed_ = nullptr;
  run([this] { hover(nullptr); });
}

View* Stage::targetAt(Point point) const { return HitAreas(*root_).targetAt(point); }

bool Stage::pointerOverButton() const {
  for (const View* view = targetAt(pointer_); view; view = view->parent()) {
    if (view->isButton()) return true;
  }
  return false;
}

void Stage::run(const std::function<void()>& step) {
  struct Scope {
    Stage& stage;
    ~Scope() {
      // A dying view may take others with it, and that is still part of this event.
      while (stage.event_depth_ == 1 && !stage.discarded_.empty())
        std::exchange(stage.discarded_, {});
      if (stage.event_depth_ == 1) {
        // The discarded views go first, since each holds its symbol and forgetUnused() drops only
        // a symbol that nothing else holds.
        for (const auto& [symbol, index] : std::exchange(stage.gone_members_, {}))
          std::get<LazySymbol>(symbol->placements[index].content).forgetUnused();
      }
      --stage.event_depth_;
    }
  };
  ++event_depth_;
  const Scope scope{*this};
  try {
    step();
  } catch (const Mismatch& mismatch) {
    report_(mismatch.what());
  }
}

void Stage::bubble(Event event, View& target) {
  for (View* view = &target; view; view = view->parent()) view->notify(event, target);
}

void Stage::hover(View* target) {
  View* left = std::exchange(hovered_, target);
  if (left && left != target) bubble(Event::RollOut, *left);
}

void Stage::forget(const View& view) {
  if (hovered_ == &view) hovered_ = nullptr;
  if (pressed_ == &view) pressed_ = nullptr;
}

}  // namespace display
