#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/geometry.h"
#include "display/picture.h"
#include "display/tween.h"

namespace display {

constexpr int kLastFrame = 511;

/// Frames are counted from 1; bit 0 means nothing.
using FrameSet = std::bitset<kLastFrame + 1>;

/// A named state (one frame) or animation (several).
struct Label {
  std::string name;
  int first = 1, last = 1;
};

/// One step from a view's coordinates towards those of something it holds.
struct Mount {
  Matrix matrix;
  double alpha = 1;
  std::optional<Rect> clip;  ///< In the inner coordinates.
  std::optional<Tween> tween;

  Matrix matrixAt(int frame) const;
  double alphaAt(int frame) const;
};

struct Symbol;

/// A symbol that is read only when something first shows it.
class LazySymbol {
 public:
  using Loader = std::function<std::shared_ptr<const Symbol>()>;
  explicit LazySymbol(Loader load) : load_(std::move(load)) {}

  const std::shared_ptr<const Symbol>& get() const;
  /// Drops the symbol once nothing else holds it, so that it is read anew when next shown.
  void forgetUnused() const;

 private:
  Loader load_;
  mutable std::shared_ptr<const Symbol> symbol_;
};

/// One thing that a symbol holds, on some of its frames: a picture, a hit shape or a child view.
struct Placement {
  std::variant<std::shared_ptr<const Picture>, Polygon, LazySymbol> content;
  FrameSet frames = FrameSet().set();
  std::vector<Mount> mounts = {};  ///< Outermost first.
  std::string name = {};           ///< A child view's instance name.
  bool hidden = false;             ///< A child view that starts invisible.
  bool one_of_many = false;        ///< One of a long series, so not worth preparing ahead.
};

enum class Playback { Still, Once, Loop };

/// What the art says about a kind of view. Views share their symbol and never change it.
struct Symbol {
  std::vector<std::string> ids;  ///< The keys under which a class may be bound to it.
  int length = 1;
  std::vector<Label> labels;  ///< By rising frame.
  Playback playback = Playback::Still;
  std::vector<Placement> placements;  ///< Bottom first.

  /// `bitmap` stretched over `area`, which also takes the pointer.
  static std::shared_ptr<const Symbol> ofBitmap(std::shared_ptr<const Bitmap> bitmap, Rect area);

  const Label* findLabel(std::string_view name) const;
  /// The last label that begins at or before `frame`.
  const Label* labelAt(int frame) const;
};

/// The game's art, by address: a file below the data folder, and "#id" for an element in it.
class Library {
 public:
  virtual ~Library() = default;
  virtual std::shared_ptr<const Symbol> symbol(const std::string& address) = 0;
};

}  // namespace display
