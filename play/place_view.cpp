#include "play/place_view.h"

namespace play {
namespace {

/// "n7_btn" gives "n#_btn".
std::string withoutNumber(std::string name) {
  constexpr const char* kDigits = "0123456789";
  const size_t first = name.find_first_of(kDigits);
  if (first == std::string::npos) return name;
  return name.replace(first, name.find_first_not_of(kDigits, first) - first, 1, '#');
}

}  // namespace

void PlaceView::dispatch(const Cases& cases, View& tapped) {
  auto found = cases.find(tapped.name());
  if (found == cases.end()) found = cases.find(withoutNumber(tapped.name()));
  if (found != cases.end()) found->second(tapped);
}

std::function<void()> PlaceView::redraw(const char* view, Frame frame) {
  return [this, view, frame] { child(view).show(frame); };
}

void PlaceView::addCase(Cases& cases, std::string button, display::Handler handler) {
  if (cases.contains(button)) mismatch("has two cases for \"" + button + '"');
  cases.emplace(std::move(button), std::move(handler));
}

void PlaceView::addDoorCase(Cases& cases, std::string button, std::function<void()> redraw,
                            std::string_view sound) {
  addCase(cases, std::move(button), display::Handler(this, [this, redraw, sound] {
            redraw();
            if (!sound.empty()) soundPlaySet(sound);
          }));
}

void PlaceView::addCanCases(Cases& cases, int number, std::function<void()> redraw) {
  addCase(cases, "canned_open_btn",
          display::Handler(this, [this, redraw] { cannedOpenCheck(redraw); }));
  addCase(cases, display::numbered("fruit", number, "_btn"),
          display::Handler(this, [this, number, redraw] {
            room().fruitGetSet(number);
            redraw();
          }));
}

void PlaceView::cannedOpenCheck(const std::function<void()>& redraw) {
  if (!room().consume("can_opener")) return;
  redraw();
  soundPlaySet("se_canned_open");
}

void PlaceView::moveMainPlaceSet() {
  show("main");
  main().on(Event::Tap, this, &PlaceView::mainPlaceClick);
  viewMainPlaceCheck();
  viewDoorKey(main());
}

void PlaceView::viewDoorKey(const View& clip) const {
  if (View* key = clip.find("door_key_mc")) key->setVisible(room().checkerUsedItem("fruit_key"));
}

void PlaceView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  scene().viewRoomAllCheck();
}

void PlaceView::systemZoomPlaceMoveSet(std::string_view button) {
  zoom_place_code = button.substr(0, button.find("_btn"));
  show(zoom_place_code);
  zoom().on(Event::Tap, this, &PlaceView::zoomPlaceClick);
  onTap("prev_btn", this, &PlaceView::movePrevBtnClick);
  viewDoorKey(zoom());
}

void PlaceView::systemMainPlaceBackSet() {
  zoom_place_code.clear();
  moveMainPlaceSet();
  scene().placeZoomBackBtnSet();
}

bool PlaceView::unlockedBy(std::string_view key, std::string_view turn_sound) {
  if (room().checkerUsedItem(key)) return true;
  if (consumeOrRefuse(key)) {
    room().showEffect("KeyTurn");
    soundPlaySet(turn_sound);
  }
  return false;
}

bool PlaceView::consumeOrRefuse(std::string_view item) {
  if (room().consume(item)) return true;
  lockedCheck();
  return false;
}

void PlaceView::doorOpenCheck() {
  // An escape begun now would be zoomed away with the place, before it reached the ending.
  if (scene().zoomingOut()) return;
  const bool in_close_up = !zoom_place_code.empty();
  View& clip = in_close_up ? zoom() : main();
  if (!unlockedBy("fruit_key")) return viewDoorKey(clip);

  child(in_close_up ? "prev_btn" : "back_btn").setVisible(false);
  clip.playFrom("escape");
  clip.off(Event::Tap, this, in_close_up ? &PlaceView::zoomPlaceClick : &PlaceView::mainPlaceClick);
  soundPlaySet("se_door_open");
}

void PlaceView::escapeSoundSet() {
  room().bgmStopSet();
  soundPlaySet(room().room_number == app::MainContent::ROOMS_MAX ? "se_ending" : "se_escape");
}

void PlaceView::goEndingCheck() { scene().show("ending"); }

}  // namespace play
