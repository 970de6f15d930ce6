#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "display/view.h"

namespace play {

class PlaceView;

/// Tap cases by instance name. A "#" in a name stands for a number: "n#_btn".
using TapCases = std::map<std::string, display::Handler, std::less<>>;

/// Adds what a tap on `button` does. A second case for one button would be dropped unseen, so it
/// is refused.
inline void addTapCase(TapCases& cases, std::string button, display::Handler handler) {
  if (cases.contains(button))
    throw display::Mismatch("two cases for \"" + button + "\" in a place");
  cases.emplace(std::move(button), std::move(handler));
}

/// How one close-up of a place is entered and left. A place declares it once, with closeUp(), and
/// the place does the entering, the way back and the jumps between siblings.
class CloseUp {
 public:
  /// Nested in the close-up `parent`: its button answers there alone, and back returns there,
  /// drawn afresh by the parent's own rules.
  CloseUp& in(std::string parent) {
    parent_ = std::move(parent);
    return *this;
  }

  /// After back has returned to the parent or the main view, `rule` redraws what it shows: the
  /// cabinet open again, say, that the close-up was entered from.
  template <class Place>
  CloseUp& backWith(void (Place::*rule)()) {
    back_ = std::bind_front(rule, static_cast<Place*>(owner_));
    return *this;
  }

  /// What a tap on `button` does in this close-up, where the same name means something else in
  /// another. It comes before the place's own cases.
  template <class Place, class... Tapped>
  CloseUp& onTap(std::string button, void (Place::*handler)(Tapped...)) {
    addTapCase(cases_, std::move(button), display::Handler(static_cast<Place*>(owner_), handler));
    return *this;
  }

 private:
  friend class PlaceView;

  CloseUp(PlaceView* owner, std::function<void()> entry)
      : owner_(owner), entry_(std::move(entry)) {}

  PlaceView* owner_;
  std::function<void()> entry_;  ///< Draws it on entry; empty for a picture.
  std::function<void()> back_;
  std::string parent_;  ///< Empty: entered from the main view.
  TapCases cases_;
};

}  // namespace play
