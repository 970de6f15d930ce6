#pragma once

#include <functional>
#include <string_view>

namespace play {

class PlaceView;

/// What a door, drawer or lid asks before it opens. Without one it opens freely.
class DoorGate {
 public:
  /// A key use: the selected key turns with `turn_sound` and the door stays shut; from the next
  /// tap on it opens. Without the key the tap is refused.
  static DoorGate key(std::string_view item, std::string_view turn_sound = "se_unlock01") {
    return DoorGate(Kind::Key, item, turn_sound);
  }
  /// Opens once `item` has been used elsewhere; refused before.
  static DoorGate afterUse(std::string_view item) { return DoorGate(Kind::Used, item, {}); }
  /// Opens while the place's `unlocked` holds. Before, `otherwise` runs in place of the refusal: it
  /// may show the lock's code widget.
  template <class Place>
  static DoorGate lock(bool (Place::*unlocked)() const, void (Place::*otherwise)() = nullptr) {
    DoorGate gate(Kind::Lock, {}, {});
    gate.unlocked_ = [unlocked](const PlaceView& place) {
      return (static_cast<const Place&>(place).*unlocked)();
    };
    if (otherwise)
      gate.otherwise_ = [otherwise](PlaceView& place) {
        (static_cast<Place&>(place).*otherwise)();
      };
    return gate;
  }

 private:
  friend class PlaceView;
  enum class Kind { Key, Used, Lock };

  DoorGate(Kind kind, std::string_view item, std::string_view sound)
      : kind_(kind), item_(item), turn_sound_(sound) {}

  Kind kind_;
  std::string_view item_, turn_sound_;
  std::function<bool(const PlaceView&)> unlocked_;
  std::function<void(PlaceView&)> otherwise_;
};

}  // namespace play
