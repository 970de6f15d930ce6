#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/handler.h"
#include "display/symbol.h"

namespace display {

class Stage;

/// The code asked for a child, label or frame that the art lacks. The stage reports it and skips
/// the rest of the handler.
struct Mismatch : std::logic_error {
  using logic_error::logic_error;
};

/// A frame by number or by label.
using Frame = std::variant<int, std::string_view>;

/// A node of the display tree: one instance of a symbol, standing on one of its frames.
class View {
 public:
  View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  virtual ~View() = default;

  // The tree.

  const std::string& name() const { return name_; }
  /// The number in a name such as `m3_btn` or `fruit5_mc`; 0 when it has none.
  int number() const;
  /// The instance names from the root down, joined by dots.
  std::string path() const;
  Stage& stage() const { return *stage_; }
  View* parent() const { return parent_; }
  /// False from the moment the view is discarded; it lives on until the event is over.
  bool onStage() const { return !discarded_; }

  /// Bottom first.
  std::vector<View*> children() const;
  View* find(std::string_view name) const;
  View& child(std::string_view name) const;
  template <class T>
  T& child(std::string_view name) const;
  /// The nearest view above this one that is a T.
  template <class T>
  T& ancestor() const;

  /// Puts a new view on top of the children. It stays, whatever the frame, until removed.
  View& add(std::shared_ptr<const Symbol> symbol, std::string name = {});
  void remove(View& added);

  // The timeline.

  const Symbol& symbol() const { return *symbol_; }
  int frame() const { return frame_; }
  /// Empty before the first label.
  std::string_view label() const;
  bool playing() const { return playing_; }

  /// Jumps and stops. The new children exist and are set up when it returns. The frame on show
  /// changes nothing: a playing view plays on, and its frame script does not run again.
  void show(Frame frame);
  /// Jumps and plays, to the end of the label there or else of the timeline.
  void playFrom(Frame frame);
  void play();
  void stop() { playing_ = false; }
  /// Runs `script` whenever the view arrives on `frame`.
  void onFrame(int frame, std::function<void()> script);

  // The look. Position, scale and rotation add to the way the art placed the view.

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  const Pose& pose() const { return pose_; }
  double alpha() const { return pose_.alpha; }
  void setAlpha(double alpha) { pose_.alpha = alpha; }
  void setPosition(Point position);
  void setScale(double scale) { pose_.scale_x = pose_.scale_y = scale; }
  void setRotation(double degrees) { pose_.rotation = degrees; }

  /// From the view's coordinates to the stage's.
  Matrix toStage() const;
  /// The view's position and size in the coordinates of `space`: the bounds of its hit shapes.
  Rect boundsIn(const View& space) const;

  // The pointer.

  /// Where the pointer is, in the view's coordinates.
  Point pointer() const;
  /// A button shows the hand cursor. Views named "..._btn" are buttons from the start.
  bool isButton() const { return button_; }
  void setButton(bool button) { button_ = button; }
  /// A single target is named by the events on all that it holds.
  bool isSingleTarget() const { return single_target_; }
  void makeSingleTarget() { single_target_ = true; }

  /// Attaches a handler, unless it is attached already. It ends with this view, so `owner` must
  /// live as long: it is this view or one above it. A second capturing lambda of one type for one
  /// owner and event is refused with Mismatch, since it may or may not be the first again.
  template <class Owner, class Function>
  void on(Event event, Owner* owner, Function function) {
    attach(event, Handler(owner, std::move(function)));
  }
  template <class Owner, class Function>
  void off(Event event, Owner* owner, Function function) {
    detach(event, Handler(owner, std::move(function)));
  }

  /// The child that the symbol's placement `index` has on this frame, if any.
  const View* placed(size_t index) const { return placed_[index].get(); }
  const std::vector<std::unique_ptr<View>>& added() const { return added_; }

 protected:
  /// Runs once, when the view and its first frame's children exist: after the parent's set-up and
  /// before the children's.
  virtual void setUp() {}

  /// Attaches `function` to a tap on the child `button`, on behalf of `self`.
  template <class Self, class Function>
  void onTap(std::string_view button, Self* self, Function function) {
    child(button).on(Event::Tap, self, std::move(function));
  }

  [[noreturn]] void mismatch(const std::string& what) const;

 private:
  friend class Stage;

  struct Attachment {
    Event event;
    Handler handler;
    bool operator==(const Attachment&) const = default;
  };

  std::unique_ptr<View> makeChild(std::shared_ptr<const Symbol> symbol, std::string name);
  void makeMissingChildren();
  void setUpTree();
  void discard(std::unique_ptr<View> child);
  void leaveStage();
  /// A placed member of a long series is leaving; the stage may give its art back.
  void noteGoneMember(size_t index);

  int numberOf(Frame frame) const;
  void jump(int frame);
  void advance();

  void attach(Event event, Handler handler);
  void detach(Event event, Handler handler);
  void notify(Event event, View& target);

  Stage* stage_ = nullptr;
  View* parent_ = nullptr;
  std::shared_ptr<const Symbol> symbol_;
  const Placement* placement_ = nullptr;  // none for a view added by code
  std::string name_;
  std::vector<std::unique_ptr<View>> placed_;  // parallel to the symbol's placements
  std::vector<std::unique_ptr<View>> added_;
  std::vector<Attachment> handlers_;
  std::map<int, std::function<void()>> scripts_;
  Pose pose_;
  int frame_ = 1;
  bool playing_ = false;
  bool visible_ = true;
  bool button_ = false;
  bool single_target_ = false;
  bool set_up_ = false;
  bool discarded_ = false;
};

template <class T>
T& View::child(std::string_view name) const {
  if (auto* typed = dynamic_cast<T*>(&child(name))) return *typed;
  mismatch("has a child \"" + std::string(name) + "\" of the wrong class");
}

template <class T>
T& View::ancestor() const {
  for (View* view = parent_; view; view = view->parent_) {
    if (auto* typed = dynamic_cast<T*>(view)) return *typed;
  }
  mismatch("lies outside the view that it serves");
}

/// The name of one of a numbered row of views: ("m", 3, "_btn") gives "m3_btn".
std::string numbered(std::string_view prefix, int number, std::string_view suffix);

}  // namespace display
