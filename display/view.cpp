/*
 * Keeps one node of the display tree: its children, frame, pose and event handlers. A view holds
 * children placed by its symbol, which come and go with the frame, and children added by code,
 * which stay until removed. A child is made first, along with the placed descendants of its frame,
 * and set up from the top down once its parent is. Dropping views and calling handlers go through
 * Stage::run(), so a discarded view is marked at once but destroyed only when the outermost event
 * ends.
 */
#include "display/view.h"

#include <algorithm>
#include <charconv>

#include "display/hit_areas.h"
#include "display/stage.h"

namespace display {

std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
  return std::string(prefix).append(std::to_string(number)).append(suffix);
}

// Reads the first run of digits before any underscore: "door12_btn" gives 12, while "door_3", a
// name without digits or a number too large for int gives 0.
int View::number() const {
  const std::string_view head = std::string_view(name_).substr(0, name_.find('_'));
  const size_t digits = std::min(head.find_first_of("0123456789"), head.size());
  int number = 0;
  std::from_chars(head.data() + digits, head.data() + head.size(), number);
  return number;
}

std::string View::path() const {
  const std::string above = parent_ ? parent_->path() : std::string();
  return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

std::vector<View*> View::children() const {
  std::vector<View*> children;
  // Placed children come first, so find() prefers them to added ones of the same name. The list is
  // a copy, which lets callers change the children while they go through it.
  for (const auto* row : {&placed_, &added_}) {
    for (const auto& child : *row) {
      if (child) children.push_back(child.get());
    }
  }
  return children;
}

View* View::find(std::string_view name) const {
  const std::vector<View*> all = children();
  const auto found = std::ranges::find(all, name, &View::name_);
  return found == all.end() ? nullptr : *found;
}

View& View::child(std::string_view name) const {
  if (View* found = find(name)) return *found;
  mismatch("has no child \"" + std::string(name) + "\" on frame " + std::to_string(frame_));
}

void View::mismatch(const std::string& what) const { throw Mismatch(path() + ' ' + what); }

View& View::add(std::shared_ptr<const Symbol> symbol, std::string name) {
  View& child = *added_.emplace_back(makeChild(std::move(symbol), std::move(name)));
  if (set_up_) child.setUpTree();
  return child;
}

void View::remove(View& added) {
  const auto found = std::ranges::find(added_, &added, &std::unique_ptr<View>::get);
  if (found == added_.end()) mismatch("was never given " + added.path());
  std::unique_ptr<View> child = std::move(*found);
  added_.erase(found);
  discard(std::move(child));
}

std::unique_ptr<View> View::makeChild(std::shared_ptr<const Symbol> symbol, std::string name) {
  std::unique_ptr<View> child = stage_->classes_.make(*symbol);
  child->stage_ = stage_;
  child->parent_ = this;
  // A child made under a discarded view is born discarded, so it is never set up and gets no
  // Removed event.
  child->discarded_ = discarded_;
  child->button_ = name.ends_with("_btn");
  child->name_ = std::move(name);
  child->playing_ = symbol->playback != Playback::Still;
  child->placed_.resize(symbol->placements.size());
  child->symbol_ = std::move(symbol);
  child->makeMissingChildren();
  return child;
}

void View::makeMissingChildren() {
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placement& placement = symbol_->placements[i];
    const auto* lazy = std::get_if<LazySymbol>(&placement.content);
    if (!lazy || placed_[i] || !placement.frames[frame_]) continue;
    placed_[i] = makeChild(lazy->get(), placement.name);
    placed_[i]->placement_ = &placement;
    placed_[i]->visible_ = !placement.hidden;
  }
}

void View::setUpTree() {
  if (set_up_ || discarded_) return;
  // Set before setUp() runs, so that children added there are set up at once; the loop below then
  // finds them done.
  set_up_ = true;
  stage_->run([this] { setUp(); });
  for (View* child : children()) child->setUpTree();
}

void View::discard(std::unique_ptr<View> child) {
  View& leaving = *child;
  stage_->run([&] {
    stage_->discarded_.push_back(std::move(child));
    leaving.leaveStage();
  });
}

void View::noteGoneMember(size_t index) {
  const Placement& placement = symbol_->placements[index];
  if (placement.one_of_many && std::holds_alternative<LazySymbol>(placement.content)) {
    stage_->gone_members_.emplace_back(symbol_, index);
  }
}

void View::leaveStage() {
  if (discarded_) return;
  // Marked before the handlers run, so that a nested call returns at once and doesn't send Removed
  // again.
  discarded_ = true;
  stage_->forget(*this);
  for (size_t i = 0; i < placed_.size(); ++i) {
    if (placed_[i]) noteGoneMember(i);
  }
  notify(Event::Removed, *this);
  for (View* child : children()) child->leaveStage();
}

std::string_view View::label() const {
  const Label* label = symbol_->labelAt(frame_);
  return label ? label->name : std::string_view();
}

void View::show(Frame frame) {
  const int number = numberOf(frame);
  // A view rule shows the state on show again and again: that must not stop a clip which plays
  // on from it, such as an oven heating on its "warm" frame. A clip that is to stop is stopped.
  if (number == frame_) return;
  playing_ = false;
  jump(number);
}

void View::playFrom(Frame frame) {
  const int number = numberOf(frame);
  // Set before the jump, so that a script on the target frame has the last word on playing. On the
  // current frame jump() does nothing, but playback still starts.
  playing_ = true;
  jump(number);
}

void View::play() { playing_ = true; }

void View::onFrame(int frame, std::function<void()> script) {
  scripts_[numberOf(frame)] = std::move(script);
}

int View::numberOf(Frame frame) const {
  if (const int* number = std::get_if<int>(&frame)) {
    if (*number < 1 || *number > symbol_->length) {
      mismatch("has no frame " + std::to_string(*number));
    }
    return *number;
  }
  const std::string_view name = std::get<std::string_view>(frame);
  if (const Label* label = symbol_->findLabel(name)) return label->first;
  mismatch("has no label \"" + std::string(name) + '"');
}

void View::jump(int frame) {
  if (frame == frame_) return;
  stage_->run([this, frame] {
    frame_ = frame;
    // Children whose placement covers both frames are kept with their state; the others are
    // discarded before new ones are made.
    for (size_t i = 0; i < placed_.size(); ++i) {
      if (placed_[i] && !symbol_->placements[i].frames[frame_]) {
        noteGoneMember(i);
        discard(std::move(placed_[i]));
      }
    }
    makeMissingChildren();
    if (!set_up_) return;  // the children wait for their parent's set-up
    for (View* child : children()) child->setUpTree();

    // A child's set-up may have moved this view on, or discarded it.
    const auto script = scripts_.find(frame);
    if (script != scripts_.end() && frame_ == frame && !discarded_) script->second();
  });
}

void View::advance() {
  if (!playing_ || discarded_) return;
  // With Once and a label on frames 5 to 8, frame 7 clears playing_ and jumps to 8; with Loop,
  // frame 8 goes back to 5. Outside a label the whole symbol counts, from 1 to its length. A Still
  // symbol started by play() runs like Once.
  const Label* label = symbol_->labelAt(frame_);
  const bool in_label = label && frame_ <= label->last;
  const int last = in_label ? label->last : symbol_->length;
  if (symbol_->playback == Playback::Loop) {
    jump(frame_ < last ? frame_ + 1 : in_label ? label->first : 1);
    return;
  }
  playing_ = frame_ + 1 < last;  // settled first, so that the last frame's script can play on
  jump(std::min(frame_ + 1, last));
}

void View::setPosition(Point position) {
  pose_.x = position.x;
  pose_.y = position.y;
}

Matrix View::toStage() const {
  Matrix matrix = parent_ ? parent_->toStage() : Matrix();
  if (placement_) {
    // Tweens follow the frame of the view that holds the placement, hence the parent's. Added
    // children have no placement and sit directly in the parent's space.
    for (const Mount& mount : placement_->mounts) matrix = matrix * mount.matrixAt(parent_->frame_);
  }
  return matrix * pose_.matrix();
}

Rect View::boundsIn(const View& space) const {
  // Own units go to the stage and from there into `space`; if that one can't be inverted, the
  // result stays in stage units.
  return hitBounds(*this, space.toStage().inverse().value_or(Matrix()) * toStage());
}

Point View::pointer() const {
  return toStage().inverse().value_or(Matrix()).map(stage_->pointer());
}

void View::attach(Event event, Handler handler) {
  Attachment attachment{event, std::move(handler)};
  if (std::ranges::count(handlers_, attachment) == 0) {
    handlers_.push_back(std::move(attachment));
  } else if (!attachment.handler.known()) {
    // It may be another of the same lambda: keeping one would silently drop the other.
    mismatch(
        "was given a second lambda of one kind for one owner, which it can't tell from the"
        " first; give each its own method or owner");
  }
}

void View::detach(Event event, Handler handler) {
  std::erase(handlers_, Attachment{event, std::move(handler)});
}

void View::notify(Event event, View& target) {
  std::vector<Attachment> due;  // a copy, because handlers attach and detach handlers
  for (const Attachment& attachment : handlers_) {
    if (attachment.event == event) due.push_back(attachment);
  }
  for (const Attachment& attachment : due) {
    if (discarded_ && event != Event::Removed) return;
    // Skips a handler that an earlier one detached. Each handler gets its own run(), so a mismatch
    // in one doesn't keep the rest from being called.
    if (std::ranges::count(handlers_, attachment) == 0) continue;
    stage_->run([&] { attachment.handler(target); });
  }
}

}  // namespace display
