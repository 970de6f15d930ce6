#pragma once

#include <string>
#include <vector>

#include "desktop/art/element.h"
#include "display/symbol.h"

namespace desktop {

/// The frames of one view, as the elements in it declare and mention them.
class Timeline {
 public:
  /// Reads "main:1 open escape:6-47". Call for every element before anything else.
  void declare(const Element& element, const std::string& labels);
  /// Gives each label declared without a frame the first free one from 2 on.
  void settle();

  /// Reads "1 open 5-9" or "!open".
  display::FrameSet frames(const Element& element, const std::string& list);
  /// Reads the element's `data-tween` and `data-pivot`.
  display::Tween tween(const Element& element);

  const std::vector<display::Label>& labels() const { return labels_; }
  /// The last frame mentioned so far.
  int length() const { return length_; }

 private:
  display::Label span(const Element& element, const std::string& word);
  int frame(const Element& element, const std::string& word);

  std::vector<display::Label> labels_;
  int length_ = 1;
};

}  // namespace desktop
