#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/classes.h"
#include "display/view.h"

namespace display {

enum class Alignment { Centre, Top, Bottom };

/// The top of the display tree. Frames and the pointer come in here; it draws nothing itself.
class Stage {
 public:
  static constexpr Size kSize{720, 1080};
  static constexpr int kFrameRate = 24;

  using Reporter = std::function<void(const std::string& mismatch)>;

  /// `screen` is the device's, in pixels. `library` must outlive the stage.
  Stage(Size screen, Library& library, Reporter report);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Library& library() const { return library_; }
  Classes& classes() { return classes_; }

  /// Holds the two layers.
  View& root() const { return *root_; }
  /// The layer of the application's own views.
  View& content() const { return *content_; }
  /// The layer above it, for what the device shows: the web view and adverts.
  View& overlay() const { return *overlay_; }

  Size screen() const { return screen_; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }
  /// The screen in stage units. The whole stage always shows, so this is at least as large.
  Rect screenArea() const;
  /// From stage units to a surface of any size that shows the whole screen.
  Matrix toSurface(Size surface) const;

  int frameRate() const { return frame_rate_; }
  void setFrameRate(int rate) { frame_rate_ = rate; }
  /// One frame: the timelines move, then the per-frame handlers run. Nothing at frame rate 0.
  void tick();

  // The pointer, in stage units.
  void movePointer(Point point);
  void press();
  void release();
  /// The pointer is gone without a release: it left the window, or the window was hidden.
  void losePointer();
  Point pointer() const { return pointer_; }
  /// The view that an event at `point` would name.
  View* targetAt(Point point) const;
  bool pointerOverButton() const;

  /// Runs `step` as one event: a mismatch ends it and is reported, and the views that it discards
  /// stay valid until the outermost event is over.
  void run(const std::function<void()>& step);

 private:
  friend class View;

  void bubble(Event event, View& target);
  void hover(View* target);
  void forget(const View& view);

  Size screen_;
  Library& library_;
  Reporter report_;
  Classes classes_;
  Alignment alignment_ = Alignment::Centre;
  int frame_rate_ = kFrameRate;

  std::unique_ptr<View> root_;
  View* content_;
  View* overlay_;
  std::vector<std::unique_ptr<View>> discarded_;
  /// The members of long series (a room of 27, its hints) whose views have gone: once nothing
  /// shows them, their art is given back instead of kept for a return that may never come.
  std::vector<std::pair<std::shared_ptr<const Symbol>, size_t>> gone_members_;
  int event_depth_ = 0;

  Point pointer_;
  View* hovered_ = nullptr;
  View* pressed_ = nullptr;
};

}  // namespace display
