#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "desktop/owned.h"
#include "display/geometry.h"
#include "display/picture.h"

namespace desktop {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;
/// A surface that any of its holders may keep; the last to let go frees it.
using SharedSurface = std::shared_ptr<cairo_surface_t>;

inline SharedSurface share(Surface surface) { return {surface.release(), cairo_surface_destroy}; }

/// Transparent to begin with.
Surface makeSurface(display::Size size);
/// A surface over the pixels of `bitmap`, which must outlive it.
Surface surfaceOver(const display::Bitmap& bitmap);
display::Size sizeOf(cairo_surface_t* surface);
/// The bounds of the pixels that are not transparent.
display::Rect inkOf(cairo_surface_t* surface);
Surface cutOut(cairo_surface_t* surface, const display::Rect& part);
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);

void transform(cairo_t* canvas, const display::Matrix& matrix);
void addRect(cairo_t* canvas, const display::Rect& rect);
void clipTo(cairo_t* canvas, const display::Rect& rect);

}  // namespace desktop
