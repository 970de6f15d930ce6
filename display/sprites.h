#pragma once

#include <memory>
#include <vector>

#include "display/space.h"
#include "display/view.h"

namespace display {

/// A picture and where it goes.
struct Sprite {
  std::shared_ptr<const Picture> picture;
  Space space;
  /// Where it would go without tweens and poses. A renderer rasterises a picture for this space,
  /// once, and moves the pixels.
  Space rest;
  double alpha = 1;
  /// The pictures of a translucent view fade as one, so that they don't show through each other.
  /// They share a group above 0, and its alpha.
  int group = 0;
  double group_alpha = 1;

  bool operator==(const Sprite&) const = default;
};

/// What the tree shows now, bottom first. Equal lists are equal screens.
std::vector<Sprite> visibleSprites(const View& root);

/// A picture that the tree could show after `jumps` jumps: none for what it shows now.
struct UpcomingSprite {
  Sprite sprite;
  int jumps;
};

/// What the tree could show after a jump or two, at rest, the likeliest first.
std::vector<UpcomingSprite> upcomingSprites(const View& root);

}  // namespace display
