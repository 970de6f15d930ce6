/*
 * Lists the paths of views that still present a fruit the room counts as taken. Pictures come
 * first, from a walk down the visible views under main_mc and place_mc; buttons follow, filtered
 * from what Reach found. The list is also empty when the room has no stage_mc.
 */
#include "tools/taken_fruits.h"

namespace tools {
namespace {

using display::View;

/// The fruit that `view` stands for, if its name is `fruitN<suffix>` and that fruit is taken.
bool isTakenFruit(const play::RoomBody& room, const View& view, std::string_view suffix) {
  const int number = view.number();
  // Rebuilding the whole name rules out views that merely contain a number, and the range is
  // checked before the room is asked about that fruit.
  return view.name() == display::numbered("fruit", number, suffix) && number >= 1 &&
         number <= play::RoomBody::FRUIT_MAX && room.checkerGetFruit(number);
}

bool visibleAllTheWayUp(const View& view) {
  for (const View* above = &view; above; above = above->parent()) {
    if (!above->visible()) return false;
  }
  return true;
}

/// The taken fruits in `view`, which is visible all the way up.
void gatherShown(const play::RoomBody& room, const View& view, std::vector<std::string>& out) {
  if (isTakenFruit(room, view, "_mc")) out.push_back(view.path());
  for (const View* child : view.children()) {
    // A hidden child ends the descent, since nothing below it can show. Ancestors of the starting
    // view are not checked here, so the caller must do that first.
    if (child->visible()) gatherShown(room, *child, out);
  }
}

bool isWithin(const View& view, const View& outer) {
  for (const View* above = &view; above; above = above->parent()) {
    if (above == &outer) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> takenFruitsOnShow(const play::RoomBody& room, const Reach& reach) {
  std::vector<std::string> shown;
  const View* stage_mc = room.find("stage_mc");
  if (!stage_mc) return shown;
  const View* zoom_mc = stage_mc->find("zoom_mc");
  for (const View* shows :
       {stage_mc->find("main_mc"), zoom_mc ? zoom_mc->find("place_mc") : nullptr}) {
    if (shows && visibleAllTheWayUp(*shows)) gatherShown(room, *shows, shown);
  }
  for (const Reach::Target& target : reach.targets()) {
    // Reach covers the whole stage, so buttons outside stage_mc have to be dropped here.
    if (isTakenFruit(room, *target.view, "_btn") && isWithin(*target.view, *stage_mc))
      shown.push_back(target.view->path());
  }
  return shown;
}

}  // namespace tools
