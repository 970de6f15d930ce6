#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "play/scenery.h"

namespace play {

class PlaceView;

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
  explicit SceneBody(std::initializer_list<std::string> places) : place_array(places) {}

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
  void placeZoomOutBtnClick();
  void placeZoomInMoveCheck();
  void placeZoomOutMoveCheck();
  void placeZoomMoveSet(int percent, double alpha);

  const std::vector<std::string> place_array;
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
