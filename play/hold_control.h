#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "display/view.h"

namespace play {

/// The halves of a view, split at the middle of its hit area in its own coordinates: the same
/// split as drive's `press PATH left|right`.
enum class Half { Left, Right };

/// The half of `view` that the pointer is over.
Half pointerHalf(const display::View& view);

/// Buttons that act while they are held down. The control keeps which of its buttons is held, so
/// that a release or a slide off counts once, and only after that button's own press: not on a
/// button that the press uncovered, nor on one that the pointer merely passed. So the art keeps a
/// held button on the frames that its press shows.
class HoldControl {
 public:
  struct Options {
    /// The item that must be held and selected for a press to count.
    std::string_view tool = {};
    /// Played when a hold ends.
    std::string_view release_sound = {};
  };

  /// `press` and `out` are methods of `place`, each of which may take the button. `press` runs
  /// when a button goes down; it may return false for a press that holds nothing, such as one that
  /// uses an item. `out` runs when the held button comes up or the pointer leaves it.
  template <class Place, class Press, class Out>
  HoldControl(Place* place, Press press, Out out, Options options = {})
      : press_(adapt(place, press)), out_(adapt(place, out)), options_(options) {}

  HoldControl(const HoldControl&) = delete;
  HoldControl& operator=(const HoldControl&) = delete;

  /// Makes `button` one of the control's, a single target, and lets go of any hold without a
  /// word: the views it was shown on may be gone. Wiring a button again adds no handlers.
  void wire(display::View& button);
  bool held() const { return !held_.empty(); }

 private:
  template <class Place, class Method>
  static std::function<bool(display::View&)> adapt(Place* place, Method method) {
    return [place, method](display::View& button) {
      const auto call = [&] {
        if constexpr (std::is_invocable_v<Method, Place*, display::View&>) {
          return std::invoke(method, place, button);
        } else {
          return std::invoke(method, place);
        }
      };
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return true;
      } else {
        return static_cast<bool>(call());
      }
    };
  }

  void pressed(display::View& button);
  void letGo(display::View& button);

  std::function<bool(display::View&)> press_, out_;
  Options options_;
  /// The held button's path. Its view may be made anew meanwhile, or be gone.
  std::string held_;
};

}  // namespace play
