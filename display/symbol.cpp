/*
 * Evaluates mounts at a frame, loads symbols on demand and looks up labels; the lookup by frame
 * relies on labels sorted by their first frame.
 */
#include "display/symbol.h"

#include <algorithm>

namespace display {

Matrix Mount::matrixAt(int frame) const {
  return tween ? matrix * tween->poseAt(frame).matrix(tween->pivot) : matrix;
}

double Mount::alphaAt(int frame) const {
  return tween ? alpha * tween->poseAt(frame).alpha : alpha;
}

const std::shared_ptr<const Symbol>& LazySymbol::get() const {
  if (!symbol_) symbol_ = load_();
  return symbol_;
}

void LazySymbol::forgetUnused() const {
  // A count of 1 is this object's own reference; a symbol that isn't loaded counts 0 and is left
  // alone.
  if (symbol_.use_count() == 1) symbol_.reset();
}

std::shared_ptr<const Symbol> Symbol::ofBitmap(std::shared_ptr<const Bitmap> bitmap, Rect area) {
  Mount stretch;
  stretch.matrix = Matrix::translation(area.x, area.y) *
                   Matrix::scaling(area.width / bitmap->width, area.height / bitmap->height);
  auto symbol = std::make_shared<Symbol>();
  symbol->placements.push_back({.content = std::move(bitmap), .mounts = {stretch}});
  symbol->placements.push_back({.content = corners(area)});
  return symbol;
}

const Label* Symbol::findLabel(std::string_view name) const {
  const auto found = std::ranges::find(labels, name, &Label::name);
  return found == labels.end() ? nullptr : &*found;
}

const Label* Symbol::labelAt(int frame) const {
  // With labels starting at 1, 10 and 20, frame 15 finds the one at 10, even if that one ended at
  // 12: `last` isn't consulted.
  const auto after = std::ranges::upper_bound(labels, frame, {}, &Label::first);
  return after == labels.begin() ? nullptr : &*std::prev(after);
}

}  // namespace display
