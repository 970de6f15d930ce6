#pragma once

#include <string>
#include <vector>

#include "desktop/art/svg_library.h"
#include "desktop/folders.h"
#include "desktop/render/renderer.h"
#include "display/stage.h"

namespace tools {

/// One view of the art, posed by hand. None of the game's code runs.
struct Tile {
  std::string address;
  /// "PATH=POSE", in order. The pose is a label, a frame, "hidden" or "shown"; without a path it is
  /// the symbol's own.
  std::vector<std::string> poses;
  display::Rect area;  ///< The part of the stage to draw.
  std::string caption = {};
};

class Easel {
 public:
  explicit Easel(bool show_hits) : show_hits_(show_hits) {}

  /// Puts the tile's view on the stage in place of the last.
  display::View& pose(const Tile& tile);
  desktop::Surface draw(const Tile& tile, display::Size size);

 private:
  void drawHits(cairo_t* canvas, const Tile& tile, const display::Matrix& to_pixels);

  bool show_hits_;
  desktop::SvgLibrary library_{desktop::dataFolder()};
  display::Stage stage_{display::Stage::kSize, library_,
                        [](const std::string& what) { throw std::runtime_error(what); }};
  desktop::Renderer renderer_;
};

/// A room's overview, places and close-ups in every state, and its hint pages.
std::vector<Tile> viewsOfRoom(Easel& easel, int room);
std::vector<Tile> hintsOfRoom(Easel& easel, int room);

}  // namespace tools
