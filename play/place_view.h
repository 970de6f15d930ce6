#pragma once

#include <functional>
#include <map>
#include <string>

#include "play/door_sounds.h"
#include "play/scene_body.h"

namespace play {

/// One place of a room: its main view, and its close-ups if it has any. It is made anew at every
/// zoom, and each of its views at every entry, so whatever stood open is shut again.
class PlaceView : public Scenery {
 public:
  // The escape clip calls these.
  void escapeSoundSet();
  void goEndingCheck();

  // A place that holds a code widget overrides that widget's callback.
  virtual void inputKeta4ClearCheck() {}
  virtual void inputColor4ClearCheck() {}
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
    addCase(main_cases_, std::move(button), display::Handler(static_cast<Place*>(this), handler));
  }
  template <class Place, class... Tapped>
  void onZoomTap(std::string button, void (Place::*handler)(Tapped...)) {
    addCase(zoom_cases_, std::move(button), display::Handler(static_cast<Place*>(this), handler));
  }

  /// A door, drawer or lid that opens freely, with `<word>_open_btn` and `<word>_close_btn`. Each
  /// of `open` and `shut` is a view rule of the place, or just the frame to show.
  template <class Open, class Shut = int>
  void onMainDoor(const std::string& word, DoorSounds sounds, Open open, Shut shut = 1) {
    addDoorCase(main_cases_, word + "_open_btn", redraw("main_mc", open), sounds.opening);
    addDoorCase(main_cases_, word + "_close_btn", redraw("main_mc", shut), sounds.shutting);
  }
  template <class Open, class Shut = int>
  void onZoomDoor(const std::string& word, DoorSounds sounds, Open open, Shut shut = 1) {
    addDoorCase(zoom_cases_, word + "_open_btn", redraw("zoom_mc", open), sounds.opening);
    addDoorCase(zoom_cases_, word + "_close_btn", redraw("zoom_mc", shut), sounds.shutting);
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

  /// Brings the main view in line with the room's state, each time it is shown.
  virtual void viewMainPlaceCheck() {}
  /// The main view, then the overview.
  void viewMainPlaceAllCheck();

  /// Enters the close-up that `button` names: "frog_btn" opens "frog".
  void systemZoomPlaceMoveSet(std::string_view button);
  /// Leaves the close-up. A place with nested close-ups overrides it to step to their parent.
  virtual void movePrevBtnClick() { systemMainPlaceBackSet(); }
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
  using Cases = std::map<std::string, display::Handler, std::less<>>;

  void setUp() final { moveMainPlaceSet(); }
  void moveMainPlaceSet();
  /// Shows the turned key in the exit door's lock, if `clip` has the door.
  void viewDoorKey(const View& clip) const;
  void mainPlaceClick(View& tapped) { dispatch(main_cases_, tapped); }
  void zoomPlaceClick(View& tapped) { dispatch(zoom_cases_, tapped); }
  static void dispatch(const Cases& cases, View& tapped);
  /// A button has one case: a second would be dropped unseen, so it is refused.
  void addCase(Cases& cases, std::string button, display::Handler handler);

  template <class Place>
  std::function<void()> redraw(const char*, void (Place::*rule)()) {
    return std::bind_front(rule, static_cast<Place*>(this));
  }
  std::function<void()> redraw(const char* view, Frame frame);
  void addDoorCase(Cases& cases, std::string button, std::function<void()> redraw,
                   std::string_view sound);
  void addCanCases(Cases& cases, int number, std::function<void()> redraw);
  void cannedOpenCheck(const std::function<void()>& redraw);

  Cases main_cases_, zoom_cases_;
};

/// The base of a room's places, with `scene()` and `room()` of the room's own classes.
template <class Scene>
class Place : public PlaceView {
 protected:
  Scene& scene() const { return ancestor<Scene>(); }
  auto& room() const { return scene().room(); }
};

}  // namespace play
