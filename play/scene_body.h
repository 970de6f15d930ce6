#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "play/scenery.h"

namespace play {

class PlaceView;

/// An overview hit over a thing too small to make out there: it zooms into `place` and on into the
/// close-up that `button` opens, where the thing can be seen and handled.
struct Shortcut {
  std::string button;
  std::string place;
};

/// The whole room: the overview, and the zoom into one of its places and back. A room's own scene
/// adds the view rules that several of its views share.
class SceneBody : public Scenery {
 public:
  /// Brings every thing in the overview in line with the room's state.
  virtual void viewRoomAllCheck() = 0;

  /// `view` shows until the item is found.
  void viewItemVisibleCheck(View& view, std::string_view item) const;
  /// `view` shows until the fruit that its name numbers is picked.
  void viewFruitVisibleCheck(View& view) const;

  /// Wires the back button of the place on show.
  void placeZoomBackBtnSet();
  /// The place on show is about to be zoomed away.
  bool zoomingOut() const { return zoom_ == Zoom::Out; }

 protected:
  explicit SceneBody(std::initializer_list<std::string> places,
                     std::initializer_list<Shortcut> shortcuts = {})
      : place_array(places), shortcut_array(shortcuts) {}

  /// The overview, and a thing in it.
  View& main() const { return child("main_mc"); }
  View& main(std::string_view name) const { return main().child(name); }
  /// The place on show or in a zoom; none on the overview.
  PlaceView* shownPlace() const;

 private:
  enum class Zoom { None, In, Out };

  void setUp() final;
  void startSystemStageSet();
  void stagePlaceMoveCheck(View& region);
  /// The place that an overview hit zooms into, and the close-up it goes on to, if any.
  std::pair<std::string_view, std::string_view> destination(std::string_view hit) const;
  void placeZoomOutBtnClick();
  void placeZoomInMoveCheck();
  void placeZoomOutMoveCheck();
  void placeZoomMoveSet(int percent, double alpha);

  const std::vector<std::string> place_array;
  const std::vector<Shortcut> shortcut_array;
  Zoom zoom_ = Zoom::None;
  int place_zoom_cnt = 0;
  int place_zoom_xpos = 0;
  int place_zoom_ypos = 0;
};

/// The base of a room's scene, with `room()` of the room's own class.
template <class Room>
class Scene : public SceneBody {
 public:
  Room& room() const { return ancestor<Room>(); }

 protected:
  using SceneBody::SceneBody;
};

}  // namespace play
