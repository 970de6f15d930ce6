#pragma once

#include <vector>

#include "play/place_view.h"

namespace play {

/// An animation that calls back the place or the scene it lies in, at given frames: the end of a
/// device's turn, say, or of a heating.
template <class Owner>
class ObjectClip : public View {
 public:
  ObjectClip(std::vector<int> frames, void (Owner::*callback)())
      : frames_(std::move(frames)), callback_(callback) {}

 private:
  void setUp() override {
    for (const int frame : frames_) onFrame(frame, [this] { (ancestor<Owner>().*callback_)(); });
  }

  std::vector<int> frames_;
  void (Owner::*callback_)();
};

/// The view that holds the exit door and plays the escape.
class EscapeClip final : public View {
 public:
  explicit EscapeClip(int sound_frame = 21, int last_frame = 47)
      : sound_frame_(sound_frame), last_frame_(last_frame) {}

 private:
  void setUp() override {
    onFrame(sound_frame_, [this] { ancestor<PlaceView>().escapeSoundSet(); });
    onFrame(last_frame_, [this] { ancestor<PlaceView>().goEndingCheck(); });
  }

  int sound_frame_, last_frame_;
};

}  // namespace play
