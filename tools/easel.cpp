/*
 * Draws single views of the art in chosen poses, and works out which poses show all the states of
 * a room. Easel::pose puts a tile's symbol on the stage and applies its poses in order; draw does
 * that and paints the tile's area, with the hit areas on top if asked. The functions for rooms
 * also pose tiles, but only to read labels and lengths from the views, and return tiles for the
 * caller to draw. Each pose removes the view before it, so a view is good only until the next
 * call.
 */
#include "tools/easel.h"

#include <iostream>

#include "desktop/text.h"
#include "tools/driver.h"

namespace tools {
namespace {

using display::View;

constexpr display::Rect kPicture{0, 120, 720, 720};
constexpr display::Rect kWindow{-30, 130, 780, 780};

void applyPose(View& root, const std::string& text) {
  const size_t equals = text.find('=');
  // Without "=", npos + 1 wraps round to 0, so the whole text is the pose.
  const std::string pose = text.substr(equals + 1);
  const std::vector<View*> views =
      equals == std::string::npos ? std::vector{&root} : findAll(root, text.substr(0, equals));
  if (views.empty()) throw Failure("there is no view for " + text);
  View& view = *views.front();
  // Any pose but "hidden" also makes the view visible, so a frame or a label is enough to bring
  // out a hidden view.
  view.setVisible(pose != "hidden");
  if (pose == "hidden" || pose == "shown") return;
  const std::optional<int> frame = desktop::toInteger(pose);
  view.show(frame ? display::Frame(*frame) : pose);
}

Tile roomTile(int room, display::Rect area, std::vector<std::string> poses) {
  // Poses apply in order, so with this one first a caller's pose can still bring the card back.
  poses.insert(poses.begin(), "card_mc=hidden");
  return {roomFolder(room) + "/art/room.svg", std::move(poses), area};
}

Tile with(Tile tile, const std::string& pose, const std::string& caption) {
  tile.poses.push_back(pose);
  tile.caption += ' ' + caption;
  return tile;
}

/// The view at `path` on each of its labels, and then with the things in it on theirs.
void addStates(Easel& easel, const Tile& first, const std::string& path, std::vector<Tile>& tiles) {
  tiles.push_back(first);
  // This reference lasts until the next pose. The loops below only build tiles, so the view stays
  // on the stage throughout.
  const View& view = *findAll(easel.pose(first), path).at(0);
  for (const display::Label& label : view.symbol().labels) {
    // The middle frame stands for the label: frames 10 to 19 are drawn at 14.
    const int middle = (label.first + label.last) / 2;
    tiles.push_back(with(first, path + '=' + std::to_string(middle), '"' + label.name + '"'));
  }
  // Each round gives every child its next label, all in one tile. Children with 3 and 2 labels
  // take three tiles, not six, and in the third the shorter one is left as `first` has it.
  for (size_t round = 0;; ++round) {
    Tile tile = first;
    for (const View* child : view.children()) {
      const std::vector<display::Label>& labels = child->symbol().labels;
      const std::string name = path + '.' + child->name() + '=';
      if (round < labels.size()) {
        tile = with(tile, name + labels[round].name, child->name() + '=' + labels[round].name);
      } else if (round == 0 && !child->visible() && child->name() != "input_mc") {
        tile = with(tile, name + "shown", child->name());
      }
    }
    // No pose was added, so every child is out of labels, and a later round could add none either.
    if (tile.poses == first.poses) return;
    tiles.push_back(tile);
  }
}

// The names are copied out, so the caller can pose other tiles while it goes through them.
std::vector<std::string> labelsOf(Easel& easel, const Tile& tile, const std::string& path) {
  std::vector<std::string> names;
  for (const auto& label : findAll(easel.pose(tile), path).at(0)->symbol().labels) {
    names.push_back(label.name);
  }
  return names;
}

}  // namespace

View& Easel::pose(const Tile& tile) {
  for (View* old : stage_.content().children()) stage_.content().remove(*old);
  View& view = stage_.content().add(library_.symbol(tile.address));
  for (const std::string& text : tile.poses) applyPose(view, text);
  return view;
}

desktop::Surface Easel::draw(const Tile& tile, display::Size size) {
  pose(tile);
  desktop::Surface surface = desktop::makeSurface(size);
  const auto to_pixels = display::Matrix::fitting(tile.area, {0, 0, size.width, size.height});
  const desktop::Canvas canvas(cairo_create(surface.get()));
  cairo_set_source_rgb(canvas.get(), 0.85, 0.82, 0.76);
  cairo_paint(canvas.get());
  renderer_.invalidate();
  renderer_.draw(stage_.root(), to_pixels, surface.get());
  if (show_hits_) drawHits(canvas.get(), tile, to_pixels);
  return surface;
}

void Easel::drawHits(cairo_t* canvas, const Tile& tile, const display::Matrix& to_pixels) {
  const display::HitAreas areas(stage_.root());
  cairo_set_font_size(canvas, 13);
  for (const Reach::Target& target : Reach(stage_).targets()) {
    // Skipped before the size test, so a target outside the picture gives no warning either.
    if (target.bounds.intersected(tile.area).empty()) continue;
    if (target.tooSmall()) {
      std::cerr << tile.caption << ": " << target.view->name() << " is only " << target.bounds.width
                << " x " << target.bounds.height << '\n';
    }
    // Red marks a target that is too small, magenta one that is large enough.
    cairo_set_source_rgb(canvas, 1, 0, target.tooSmall() ? 0 : 1);
    for (const display::HitArea& area : areas.all()) {
      if (area.target != target.view) continue;
      // Starts each shape afresh, or a line would join it to the last. One stroke after the loop
      // then draws them all.
      cairo_new_sub_path(canvas);
      for (const auto corner : to_pixels.map(area.shape)) cairo_line_to(canvas, corner.x, corner.y);
      cairo_close_path(canvas);
    }
    cairo_stroke(canvas);
    const display::Rect box = to_pixels.map(target.bounds);
    cairo_move_to(canvas, box.x + 3, box.y + 13);
    cairo_show_text(canvas, target.view->name().c_str());
  }
}

std::vector<Tile> viewsOfRoom(Easel& easel, int room) {
  std::vector<Tile> tiles;
  Tile overview = roomTile(room, kPicture, {});
  overview.caption = "overview";
  addStates(easel, overview, "stage_mc.main_mc", tiles);

  const Tile zoomed = roomTile(room, kPicture, {"stage_mc=zoom"});
  for (const std::string& code : labelsOf(easel, zoomed, "stage_mc.zoom_mc")) {
    const Tile place = with(zoomed, "stage_mc.zoom_mc=" + code, code);
    // The place must be posed before its labels are read, as place_mc comes with it.
    for (const std::string& label : labelsOf(easel, place, "place_mc")) {
      addStates(easel, with(place, "place_mc=" + label, label),
                label == "main" ? "place_mc.main_mc" : "place_mc.zoom_mc", tiles);
    }
  }
  return tiles;
}

std::vector<Tile> hintsOfRoom(Easel& easel, int room) {
  const Tile open =
      roomTile(room, kWindow,
               {"hint_mc=open", "window_mc=hint", "window_mc.hint_mc=" + std::to_string(room)});
  // The pages are the frames of content_mc, which is looked up with the window open at this room's
  // hint.
  const int pages = findAll(easel.pose(open), "content_mc").at(0)->symbol().length;
  std::vector<Tile> tiles;
  for (int page = 1; page <= pages; ++page) {
    tiles.push_back(with(open, "content_mc=" + std::to_string(page), std::to_string(page)));
  }
  return tiles;
}

}  // namespace tools
