#pragma once

#include "app/level_root.h"
#include "app/main_content.h"

namespace app {

/// A view somewhere inside the main content.
class Screen : public display::View {
 protected:
  LevelRoot& level() const { return ancestor<LevelRoot>(); }
  MainContent& content() const { return ancestor<MainContent>(); }
  Advertising& advertising() const { return level().advertising(); }
  void soundPlaySet(std::string_view name) const { content().soundPlaySet(name); }
};

}  // namespace app
