/*
 * Keeps the logo playing until IntroLogo reaches frame 52, then checks on each tick how much of
 * the package is loaded and moves LevelRoot to frame 2 at 100 percent.
 */
#include "app/loading_screen.h"

#include "app/level_root.h"

namespace app {

using display::Event;

void LoadingScreen::setUp() {
  startLogoViewCheck();
  on(Event::Tick, this, &LoadingScreen::startLogoViewCheck);
  ancestor<LevelRoot>().verticalLongDisplayPositionCheck(*this);
}

void LoadingScreen::startLogoViewCheck() { child("loading_mc").play(); }

void LoadingScreen::loadingStartSet() {
  // The first listener is removed so that the logo is no longer told to play on each tick.
  off(Event::Tick, this, &LoadingScreen::startLogoViewCheck);
  on(Event::Tick, this, &LoadingScreen::loadingCountCheck);
}

void LoadingScreen::loadingCountCheck() {
  auto& level_mc = ancestor<LevelRoot>();
  if (level_mc.device().application.loadedPercent() >= 100) level_mc.show(2);
}

void IntroLogo::setUp() {
  onFrame(52, [this] { ancestor<LoadingScreen>().loadingStartSet(); });
}

}  // namespace app
