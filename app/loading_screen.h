#pragma once

#include "display/view.h"

namespace app {

/// Plays the intro logo, waits for the package, and moves on to the main content.
class LoadingScreen final : public display::View {
 public:
  void loadingStartSet();

 private:
  void setUp() override;
  void startLogoViewCheck();
  void loadingCountCheck();
};

class IntroLogo final : public display::View {
  void setUp() override;
};

}  // namespace app
