/*
 * Draws artwork into PNG files, either as captioned sheets of a room's views and hints or as one
 * picture of a single SVG. main takes the options out of the words first, then lets the first
 * remaining word choose: an integer means a room, anything else a file. Both ways build tiles that
 * the Easel draws. The exit code is 0 on success, 2 for wrong usage and 1 for an exception.
 */
#include <algorithm>
#include <iostream>

#include "desktop/text.h"
#include "tools/easel.h"

namespace {

using Words = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: sheet [--hits] ROOM FOLDER\n"
    "       sheet [--hits] [--area=X,Y,W,H] FILE.svg[#ID] [[PATH=]POSE...] OUT.png\n";

void writeSheets(tools::Easel& easel, const std::vector<tools::Tile>& tiles,
                 const std::string& stem) {
  constexpr size_t kColumns = 3, kOnAPage = 9;
  constexpr double kSide = 500, kCaption = 22, kPitch = kSide + 6;
  for (size_t first = 0; first < tiles.size(); first += kOnAPage) {
    const size_t count = std::min(kOnAPage, tiles.size() - first);
    // Rounds up, so 4 tiles take (4 + 2) / 3 = 2 rows and the last page is only as tall as it
    // needs to be.
    const size_t rows = (count + kColumns - 1) / kColumns;
    const desktop::Surface page =
        desktop::makeSurface({kColumns * kPitch, rows * (kSide + kCaption)});
    const desktop::Canvas owner(cairo_create(page.get()));
    cairo_t* canvas = owner.get();
    // A new cairo context has opaque black as its source, so this blackens the page behind the
    // white captions.
    cairo_paint(canvas);
    cairo_set_font_size(canvas, 14);
    for (size_t i = 0; i < count; ++i) {
      const size_t row = i / kColumns;
      // Leaves room for the caption above the picture: tile 4 is in row 1, column 1, so it lands
      // at x = 506, y = 522 + 22 = 544.
      const display::Point at{i % kColumns * kPitch, row * (kSide + kCaption) + kCaption};
      const desktop::Surface picture = easel.draw(tiles[first + i], {kSide, kSide});
      cairo_set_source_surface(canvas, picture.get(), at.x, at.y);
      cairo_paint(canvas);
      // The picture is still the source here, so white has to be set again for each caption.
      cairo_set_source_rgb(canvas, 1, 1, 1);
      cairo_move_to(canvas, at.x, at.y - 6);
      cairo_show_text(canvas, tiles[first + i].caption.substr(0, 64).c_str());
    }
    const std::string file = stem + std::to_string(first / kOnAPage + 1) + ".png";
    desktop::writePng(page.get(), file);
    std::cout << file << '\n';
  }
}

std::optional<display::Rect> parseArea(const std::string& text) {
  std::vector<double> n;
  for (const std::string& word : desktop::split(text, ",")) {
    n.push_back(desktop::toNumber(word).value_or(0));
  }
  // Width and height must be positive because main divides by the larger one.
  if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) return std::nullopt;
  return display::Rect{n[0], n[1], n[2], n[3]};
}

}  // namespace

int main(int argc, char** argv) try {
  Words words(argv + 1, argv + argc);
  // Removes the flag wherever it stands, so the checks of the front word below don't meet it.
  tools::Easel easel(std::erase(words, "--hits") > 0);
  std::optional<display::Rect> area = display::Rect{0, 0, 720, 720};
  if (!words.empty() && words.front().starts_with("--area=")) {
    area = parseArea(words.front().substr(words.front().find('=') + 1));
    words.erase(words.begin());
  }
  if (words.size() < 2 || !area || words.front().starts_with('-')) return std::cerr << kUsage, 2;

  if (const std::optional<int> room = desktop::toInteger(words.front())) {
    std::filesystem::create_directories(words.back());
    writeSheets(easel, tools::viewsOfRoom(easel, *room), words.back() + "/views-");
    writeSheets(easel, tools::hintsOfRoom(easel, *room), words.back() + "/hints-");
    return 0;
  }
  const tools::Tile tile{words.front(), {words.begin() + 1, words.end() - 1}, *area};
  // Makes the longer side 1080: an area of 720 by 360 gets scale 1.5 and a picture of 1080 by 540.
  const double scale = 1080 / std::max(area->width, area->height);
  desktop::writePng(easel.draw(tile, {area->width * scale, area->height * scale}).get(),
                    words.back());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "sheet: " << error.what() << '\n';
  return 1;
}
