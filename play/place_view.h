#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "play/close_up.h"
#include "play/door_gate.h"
#include "play/door_sounds.h"
#include "play/scene_body.h"

namespace play {

/// One place of a room: its main view, and its close-ups if it has any. It is made anew at every
/// zoom, and each of its views at every entry, so whatever stood open is shut again.
class PlaceView : public Scenery {
 public:
  /// Enters the close-up that `button` names, as a tap on it does, and draws it by its rules.
  void moveZoomPlaceSet(std::string_view button);

  // The escape clip calls these.
  void escapeSoundSet();
  void goEndingCheck();

  // A place that holds a code widget overrides that widget's callback.
  virtual void inputKeta4ClearCheck() {}
  virtual void inputColor4ClearCheck() {}
  virtual void inputMark4ClearCheck() {}
  /// A place that shows an oven overrides this, to redraw it when the heating ends.
  virtual void ovenWarmFinishCheck() {}

 protected:
  /// The main view, and a thing in it.
  View& main() const { return child("main_mc"); }
  View& main(std::string_view name) const { return main().child(name); }
  /// The close-up on show, and a thing in it.
  View& zoom() const { return child("zoom_mc"); }
  View& zoom(std::string_view name) const { return zoom().child(name); }

  /// What a tap on `button` does, in the main view and in any close-up. `handler` is a method of
  /// the place, and may take the tapped view. A "#" in the name stands for a number: "n#_btn".
  template <class Place, class... Tapped>
  void onMainTap(std::string button, void (Place::*handler)(Tapped...)) {
    addTapCase(main_cases_, std::move(button),
               display::Handler(static_cast<Place*>(this), handler));
  }
  template <class Place, class... Tapped>
  void onZoomTap(std::string button, void (Place::*handler)(Tapped...)) {
    addTapCase(zoom_cases_, std::move(button),
               display::Handler(static_cast<Place*>(this), handler));
  }

  /// A door, drawer or lid with `<word>_open_btn` and a close button or up to three
  /// (`<word>_close_btn`, `<word>_close1_btn` ...). Each of `open` and `shut` is a view rule of the
  /// place, or just the frame to show. It opens freely, or as `gate` allows. Nothing remembers it
  /// open: the view that holds it is drawn shut at every entry.
  template <class Open, class Shut = int>
  void onMainDoor(const std::string& word, DoorSounds sounds, Open open, Shut shut = 1,
                  std::optional<DoorGate> gate = {}) {
    addDoorCases(main_cases_, word, sounds, redraw("main_mc", open), redraw("main_mc", shut),
                 std::move(gate));
  }
  template <class Open, class Shut = int>
  void onZoomDoor(const std::string& word, DoorSounds sounds, Open open, Shut shut = 1,
                  std::optional<DoorGate> gate = {}) {
    addDoorCases(zoom_cases_, word, sounds, redraw("zoom_mc", open), redraw("zoom_mc", shut),
                 std::move(gate));
  }

  /// A book in a close-up: `<word>_open_btn` opens it on "p1", `<word>_p1_btn`, `<word>_p2_btn`...
  /// turn to that page, and `<word>_close_btn`, or `<word>_close1_btn`... on each page, shut it.
  /// `page` is the view rule that shows a page by its label; without one, the label is the frame.
  void onZoomBook(const std::string& word) {
    addBookCases(word, [this](std::string_view page) { zoom().show(page); });
  }
  template <class Place>
  void onZoomBook(const std::string& word, void (Place::*page)(std::string_view)) {
    addBookCases(word, std::bind_front(page, static_cast<Place*>(this)));
  }

  /// The room's can, which the can opener opens on fruit `number`. `rule` redraws what shows it.
  template <class Place>
  void onMainCan(int number, void (Place::*rule)()) {
    addCanCases(main_cases_, number, redraw("main_mc", rule));
  }
  template <class Place>
  void onZoomCan(int number, void (Place::*rule)()) {
    addCanCases(zoom_cases_, number, redraw("zoom_mc", rule));
  }

  /// Fruit `number`, out of a bare hand's reach: a tap with `tool` selected uses the tool up and
  /// brings the fruit down; without it the tap does nothing.
  void onMainFruitWith(int number, std::string tool);

  /// Brings the main view in line with the room's state, each time it is shown.
  virtual void viewMainPlaceCheck() {}
  /// The main view, then the overview.
  void viewMainPlaceAllCheck();

  /// Declares a close-up, which `button` opens from the main view ("frog_btn" opens "frog"; with a
  /// "#", "jam#_btn" opens each of "jam1", "jam2" ...). `rules`, methods of the place, draw it at
  /// each entry; a picture has none. `move_frog_btn` in any other close-up jumps to it, as from
  /// its own button.
  template <class... Rules>
  CloseUp& closeUp(std::string button, Rules... rules) {
    std::function<void()> entry;
    if constexpr (sizeof...(rules) > 0) {
      entry = [... bound = redraw("zoom_mc", rules)] { (bound(), ...); };
    }
    return close_ups_.insert_or_assign(std::move(button), CloseUp(this, std::move(entry)))
        .first->second;
  }
  /// Enters the close-up that `button` names, without drawing it: "frog_btn" opens "frog".
  void systemZoomPlaceMoveSet(std::string_view button);
  /// Leaves the close-up as it was declared: to its parent or the main view, then its back rule.
  virtual void movePrevBtnClick();
  void systemMainPlaceBackSet();

  /// A key use. True once the key has been turned, so the thing may open; until then the tap turns
  /// the key if it is selected, and is refused if it is not.
  [[nodiscard]] bool unlockedBy(std::string_view key, std::string_view turn_sound = "se_unlock01");
  /// A refused use: as RoomBody::consume(), but a tap without the item is refused aloud.
  [[nodiscard]] bool consumeOrRefuse(std::string_view item);
  /// The handler of a thing that is locked.
  void lockedCheck() { soundPlaySet("se_lock01"); }
  /// The handler of the exit door, in the main view or in a close-up.
  void doorOpenCheck();

  SceneBody& scene() const { return ancestor<SceneBody>(); }

  /// The close-up on show; empty on the main view.
  std::string zoom_place_code;

 private:
  using Cases = TapCases;

  void setUp() final { moveMainPlaceSet(); }
  void moveMainPlaceSet();
  /// Shows the turned key in the exit door's lock, if `clip` has the door.
  void viewDoorKey(const View& clip) const;
  void mainPlaceClick(View& tapped);
  void zoomPlaceClick(View& tapped);
  static bool dispatch(const Cases& cases, View& tapped);
  /// The declared close-up of that code, if any.
  const CloseUp* closeUpOf(std::string_view code) const;
  /// Enters the close-up that the tapped button opens from the view shown, if it opens one.
  bool enterCloseUp(std::string_view tapped);

  template <class Place>
  std::function<void()> redraw(const char*, void (Place::*rule)()) {
    return std::bind_front(rule, static_cast<Place*>(this));
  }
  std::function<void()> redraw(const char* view, Frame frame);
  void addDoorCases(Cases& cases, const std::string& word, DoorSounds sounds,
                    std::function<void()> open, std::function<void()> shut,
                    std::optional<DoorGate> gate);
  /// Whether a door behind `gate` may open now; a refused or turning tap has had its say.
  bool passes(const DoorGate& gate);
  void addCanCases(Cases& cases, int number, std::function<void()> redraw);
  void addBookCases(const std::string& word, std::function<void(std::string_view)> page);
  void cannedOpenCheck(const std::function<void()>& redraw);

  Cases main_cases_, zoom_cases_;
  std::map<std::string, CloseUp, std::less<>> close_ups_;  ///< By the button that opens each.
};

/// The base of a room's places, with `scene()` and `room()` of the room's own classes.
template <class Scene>
class Place : public PlaceView {
 protected:
  Scene& scene() const { return ancestor<Scene>(); }
  auto& room() const { return scene().room(); }
};

}  // namespace play
