#pragma once

#include <string>
#include <vector>

#include "play/place_view.h"

namespace play {

/// The label of that name in the art of `clip`.
const display::Label& labelOf(const View& clip, std::string_view label);

/// An animation in segments, each a label of its art: a device's turns "L" and "R", an oven's
/// "warm". A played segment stops at its end, and there the clip calls back the place or the scene
/// that it lies in. The art alone says how long a segment is.
template <class Owner>
class ObjectClip : public View {
 public:
  template <class... Segments>
  explicit ObjectClip(void (Owner::*callback)(), Segments... segments)
      : segments_{std::string(segments)...}, callback_(callback) {}

 private:
  void setUp() override {
    for (const std::string& segment : segments_) {
      onFrame(labelOf(*this, segment).last, [this] { (ancestor<Owner>().*callback_)(); });
    }
  }

  std::vector<std::string> segments_;
  void (Owner::*callback_)();
};

/// The view that holds the exit door and plays the escape: its sound some way into the label
/// "escape", and the ending at its end.
class EscapeClip final : public View {
 private:
  /// Frames from the start of the swing to the light and the sound.
  static constexpr int kSoundDelay = 15;

  void setUp() override;
};

}  // namespace play
