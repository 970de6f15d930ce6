#pragma once

#include "app/screen.h"

namespace app {

/// Covers a change of screen, and tells the main content when it is over.
class Transition final : public Screen {
 public:
  Transition(int last_frame, void (MainContent::*finish)())
      : last_frame_(last_frame), finish_(finish) {}

 private:
  void setUp() override {
    onFrame(last_frame_, [this] { (content().*finish_)(); });
    play();
  }

  int last_frame_;
  void (MainContent::*finish_)();
};

}  // namespace app
