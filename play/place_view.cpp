/*
 * Takes the taps on a place, in its main view and in the close-ups reached from it, and runs the
 * doors, locks and cans there. A tap goes by the button's name through tables of cases, and a name
 * without a case may open a close-up. zoom_place_code says where the player is, with empty for the
 * main view, and the moves set it before they draw or call back. Doors with a gate ask it on a
 * tap, and only a true answer opens them. The exit door plays "escape", whose frames call
 * escapeSoundSet() and goEndingCheck().
 */
#include "play/place_view.h"

#include "play/code_widget.h"

namespace play {
namespace {

/// "n7_btn" gives "n#_btn".
std::string withoutNumber(std::string name) {
  constexpr const char* kDigits = "0123456789";
  const size_t first = name.find_first_of(kDigits);
  if (first == std::string::npos) return name;
  // The first run of digits gives way as a whole, "n12_btn" to "n#_btn"; if it ends the name, the
  // count runs over and replace() stops at the end.
  return name.replace(first, name.find_first_not_of(kDigits, first) - first, 1, '#');
}

/// A code widget answers its own buttons; its "n1_btn" is not the place's.
bool inWidget(const View& tapped, const View& clip) {
  // Stops below the clip, so a widget around it doesn't count.
  for (const View* view = &tapped; view && view != &clip; view = view->parent()) {
    if (dynamic_cast<const CodeWidget*>(view)) return true;
  }
  return false;
}

}  // namespace

bool PlaceView::dispatch(const Cases& cases, View& tapped) {
  // The exact name goes first, so "n7_btn" can have a case of its own beside "n#_btn".
  auto found = cases.find(tapped.name());
  if (found == cases.end()) found = cases.find(withoutNumber(tapped.name()));
  if (found == cases.end()) return false;
  found->second(tapped);
  return true;
}

void PlaceView::mainPlaceClick(View& tapped) {
  if (inWidget(tapped, main())) return;
  if (!dispatch(main_cases_, tapped)) enterCloseUp(tapped.name());
}

void PlaceView::zoomPlaceClick(View& tapped) {
  if (inWidget(tapped, zoom())) return;
  // The close-up's own cases come before those shared by the close-ups, and last comes entering
  // another.
  const CloseUp* shown = closeUpOf(zoom_place_code);
  if (shown && dispatch(shown->cases_, tapped)) return;
  if (!dispatch(zoom_cases_, tapped)) enterCloseUp(tapped.name());
}

const CloseUp* PlaceView::closeUpOf(std::string_view code) const {
  if (code.empty()) return nullptr;
  const std::string button = std::string(code) + "_btn";
  auto found = close_ups_.find(button);
  if (found == close_ups_.end()) found = close_ups_.find(withoutNumber(button));
  return found == close_ups_.end() ? nullptr : &found->second;
}

bool PlaceView::enterCloseUp(std::string_view tapped) {
  constexpr std::string_view kJump = "move_";
  if (zoom_place_code.empty() || !tapped.starts_with(kJump)) {
    const CloseUp* target = closeUpOf(tapped.substr(0, tapped.find("_btn")));
    // Only a close-up one step below the present view opens; from the main view that means an
    // empty parent_.
    if (!target || target->parent_ != zoom_place_code) return false;
    moveZoomPlaceSet(tapped);
    return true;
  }
  // A jump to a sibling, which is then entered as from its own button.
  const std::string_view sibling = tapped.substr(kJump.size());
  if (!closeUpOf(sibling.substr(0, sibling.find("_btn")))) return false;
  // From "move_box_btn" the name handed on is "box_btn".
  moveZoomPlaceSet(sibling);
  return true;
}

void PlaceView::moveZoomPlaceSet(std::string_view button) {
  systemZoomPlaceMoveSet(button);
  const CloseUp* entered = closeUpOf(zoom_place_code);
  if (entered && entered->entry_) entered->entry_();
}

void PlaceView::movePrevBtnClick() {
  // Looked up before the move changes zoom_place_code; its back_ then runs on the view returned
  // to.
  const CloseUp* left = closeUpOf(zoom_place_code);
  if (left && !left->parent_.empty()) {
    // Going up enters the parent as a tap would, with its entry_.
    moveZoomPlaceSet(left->parent_ + "_btn");
  } else {
    systemMainPlaceBackSet();
  }
  if (left && left->back_) left->back_();
}

std::function<void()> PlaceView::redraw(const char* view, Frame frame) {
  return [this, view, frame] { child(view).show(frame); };
}

void PlaceView::addDoorCases(Cases& cases, const std::string& word, DoorSounds sounds,
                             std::function<void()> open, std::function<void()> shut,
                             std::optional<DoorGate> gate) {
  addTapCase(
      cases, word + "_open_btn",
      display::Handler(this, [this, open, shut, sound = sounds.opening, gate = std::move(gate)] {
        if (gate && !passes(*gate)) {
          // A key just turned stays in its lock, so the shut picture shows it at once.
          if (gate->kind_ == DoorGate::Kind::Key && room().checkerUsedItem(gate->item_)) shut();
          return;
        }
        open();
        if (!sound.empty()) soundPlaySet(sound);
      }));
  // One close button, or several where the open door leaves more than one edge in reach.
  const auto shutting = [this, shut, sound = sounds.shutting] {
    shut();
    if (!sound.empty()) soundPlaySet(sound);
  };
  for (const char* button : {"_close_btn", "_close1_btn", "_close2_btn", "_close3_btn"}) {
    addTapCase(cases, word + button, display::Handler(this, shutting));
  }
}

bool PlaceView::passes(const DoorGate& gate) {
  switch (gate.kind_) {
    case DoorGate::Kind::Key: return unlockedBy(gate.item_, gate.turn_sound_);
    case DoorGate::Kind::Used:
      if (room().checkerUsedItem(gate.item_)) return true;
      lockedCheck();
      return false;
    case DoorGate::Kind::Lock:
      if (gate.unlocked_(*this)) return true;
      // A lock with otherwise_ skips the usual refusal, and stays shut on this tap even if
      // otherwise_ satisfies it.
      gate.otherwise_ ? gate.otherwise_(*this) : lockedCheck();
      return false;
  }
  return false;
}

void PlaceView::onMainFruitWith(int number, std::string tool) {
  addTapCase(main_cases_, display::numbered("fruit", number, "_btn"),
             display::Handler(this, [this, number, tool = std::move(tool)] {
               // Without the tool the tap does nothing, not even a refusal.
               if (!room().consume(tool)) return;
               room().fruitGetSet(number);
               viewMainPlaceAllCheck();
             }));
}

void PlaceView::addCanCases(Cases& cases, int number, std::function<void()> redraw) {
  addTapCase(cases, "canned_open_btn",
             display::Handler(this, [this, redraw] { cannedOpenCheck(redraw); }));
  addTapCase(cases, display::numbered("fruit", number, "_btn"),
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
  // A clip without this view is passed over.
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
  // Cleared first, so that what moveMainPlaceSet() calls finds no close-up.
  zoom_place_code.clear();
  moveMainPlaceSet();
  scene().placeZoomBackBtnSet();
}

bool PlaceView::unlockedBy(std::string_view key, std::string_view turn_sound) {
  if (room().checkerUsedItem(key)) return true;
  // False even when the key turns: the next call finds it used and answers true.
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
  // The first tap with the key only turns it, and viewDoorKey() then shows it in the lock; the tap
  // after that escapes.
  if (!unlockedBy("fruit_key")) return viewDoorKey(clip);

  // The way back goes, so that the player can't leave before the animation reaches the ending.
  child(in_close_up ? "prev_btn" : "back_btn").setVisible(false);
  clip.playFrom("escape");
  // Off, or a tap on the door would start the escape again.
  clip.off(Event::Tap, this, in_close_up ? &PlaceView::zoomPlaceClick : &PlaceView::mainPlaceClick);
  soundPlaySet("se_door_open");
}

void PlaceView::escapeSoundSet() {
  room().bgmStopSet();
  soundPlaySet(room().room_number == app::MainContent::ROOMS_MAX ? "se_ending" : "se_escape");
}

void PlaceView::goEndingCheck() { scene().show("ending"); }

}  // namespace play
