/*
 * Puts a few lines of SVG on a real stage, with the library reading from a temporary folder. A
 * test loads content, moves it on with ticks or taps, and then looks at views by path or at the
 * collected reports.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "desktop/art/svg_library.h"
#include "tools/headless_game.h"
#include "tools/reach.h"

/// A stage for a few lines of SVG.
class ArtFixture : public testing::Test {
 protected:
  void write(const std::string& file, const std::string& text) {
    std::ofstream(folder.path() / file) << text;
  }

  /// `content` is what stands in the root element.
  display::View& load(const std::string& content) {
    write("art.svg", "<svg>" + content + "</svg>");
    return stage.content().add(library.symbol("art.svg"), "top");
  }

  // Gives the first match, and throws out_of_range when the path finds nothing.
  display::View& at(const std::string& path) { return *tools::findAll(stage.root(), path).at(0); }

  void tick(int frames) {
    while (frames-- > 0) stage.tick();
  }

  void tap(double x, double y) {
    stage.movePointer({x, y});
    stage.press();
    stage.release();
  }

  // The order matters: the library reads from the folder, and the stage uses both the library and
  // the reports, so each is built before its user and destroyed after it.
  tools::TemporaryFolder folder;
  desktop::SvgLibrary library{folder.path()};
  std::vector<std::string> reports;
  display::Stage stage{display::Stage::kSize, library,
                       [this](const std::string& what) { reports.push_back(what); }};
};
