/*
 * Moves between the overview and one place by swapping the frames "main", "move" and "zoom". A tap
 * on a region fixes the centre of the zoom and starts a tick handler, which takes one step of the
 * scale tables per tick and removes itself after the last. The way back runs a second handler
 * around the same centre. `zoom_` tells which of the two is running and so which taps count, and
 * both share the step counter, which has to be 0 again when either ends.
 */
#include "play/scene_body.h"

#include <algorithm>

#include "play/place_view.h"

namespace play {
namespace {

constexpr int kZoomSteps = 10;
constexpr std::array<int, kZoomSteps> kZoomInPercent{10, 35, 55, 70, 80, 88, 93, 97, 99, 100};
constexpr std::array<int, kZoomSteps> kZoomOutPercent{100, 75, 55, 40, 30, 22, 17, 13, 11, 10};

}  // namespace

void SceneBody::setUp() {
  startSystemStageSet();
  viewRoomAllCheck();
}

void SceneBody::startSystemStageSet() {
  setButton(true);
  show("main");
  main().on(Event::Press, this, &SceneBody::stagePlaceMoveCheck);
}

// The overview has no `zoom_mc`, hence find() and a null result; callers may skip the test only
// where a place is sure to be shown.
PlaceView* SceneBody::shownPlace() const {
  const View* zoom_mc = find("zoom_mc");
  return zoom_mc ? &zoom_mc->child<PlaceView>("place_mc") : nullptr;
}

void SceneBody::stagePlaceMoveCheck(View& region) {
  // A zoom in may still turn to another place; nothing else may be interrupted.
  if (label() != "main" && zoom_ != Zoom::In) return;
  const auto [place, close_up] = destination(region.name());
  // A hit that is neither a place nor a shortcut leaves everything as it was.
  if (place.empty()) return;

  const display::Point centre = region.boundsIn(*this).centre();
  place_zoom_xpos = static_cast<int>(centre.x);
  place_zoom_ypos = static_cast<int>(centre.y);
  zoom_ = Zoom::In;
  main().on(Event::Tick, this, &SceneBody::placeZoomInMoveCheck);
  show("move");
  child("zoom_mc").show(place);
  child("zoom_mc").setAlpha(0);
  if (!close_up.empty()) {
    shownPlace()->moveZoomPlaceSet(close_up);
  } else if (shownPlace()->label() == "main") {
    // The same region again keeps its place, which a quick finger may have taken into a close-up.
    placeZoomBackBtnSet();
  }
  soundPlaySet("se_zoom_in");
}

std::pair<std::string_view, std::string_view> SceneBody::destination(std::string_view hit) const {
  if (std::ranges::count(place_array, hit) > 0) return {hit, {}};
  const auto shortcut = std::ranges::find(shortcut_array, hit, &Shortcut::button);
  if (shortcut == shortcut_array.end()) return {};
  return {shortcut->place, shortcut->button};
}

void SceneBody::placeZoomBackBtnSet() {
  shownPlace()->child("back_btn").on(Event::Tap, this, &SceneBody::placeZoomOutBtnClick);
}

void SceneBody::placeZoomOutBtnClick() {
  // Refuses the back button during a zoom in, and a second tap on it during the zoom out.
  if (zoom_ != Zoom::None) return;
  zoom_ = Zoom::Out;
  main().on(Event::Tick, this, &SceneBody::placeZoomOutMoveCheck);
  show("move");
}

void SceneBody::placeZoomInMoveCheck() {
  // Step 0 draws 10 percent at alpha 0 and step 9 draws 100 percent at alpha 0.9, so full opacity
  // needs the extra call after the last step.
  placeZoomMoveSet(kZoomInPercent[place_zoom_cnt], 1.0 * place_zoom_cnt / kZoomSteps);
  if (++place_zoom_cnt < kZoomSteps) return;
  place_zoom_cnt = 0;
  zoom_ = Zoom::None;
  placeZoomMoveSet(100, 1);
  main().off(Event::Tick, this, &SceneBody::placeZoomInMoveCheck);
  show("zoom");
}

void SceneBody::placeZoomOutMoveCheck() {
  placeZoomMoveSet(kZoomOutPercent[place_zoom_cnt],
                   1.0 * (kZoomSteps - place_zoom_cnt) / kZoomSteps);
  if (++place_zoom_cnt < kZoomSteps) return;
  place_zoom_cnt = 0;
  zoom_ = Zoom::None;
  main().off(Event::Tick, this, &SceneBody::placeZoomOutMoveCheck);
  show("main");
}

void SceneBody::placeZoomMoveSet(int percent, double alpha) {
  const double scale = percent / 100.0;
  View& zoom_mc = child("zoom_mc");
  // Keeps the tapped centre still while the scale changes: with x = 200 and scale 0.1 the view
  // sits at 180, and its own point 200 lands on 180 + 20 = 200.
  zoom_mc.setPosition({place_zoom_xpos * (1 - scale), place_zoom_ypos * (1 - scale)});
  zoom_mc.setScale(scale);
  zoom_mc.setAlpha(alpha);
}

void SceneBody::viewItemVisibleCheck(View& view, std::string_view item) const {
  view.setVisible(!room().checkerGetItem(item));
}

void SceneBody::viewFruitVisibleCheck(View& view) const {
  view.setVisible(!room().checkerGetFruit(view.number()));
}

}  // namespace play
