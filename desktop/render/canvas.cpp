/*
 * Wraps the Cairo calls for making, measuring, cutting and saving image surfaces, and for applying
 * the display types' matrices and rectangles to a canvas. The surfaces made here are owned by
 * their Surface, while a raw Cairo pointer passed in is only borrowed.
 */
#include "desktop/render/canvas.h"

#include <stdexcept>

namespace desktop {

Surface makeSurface(display::Size size) {
  // The casts drop fractions: 10.9 by 20 gives a surface of 10 by 20.
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width),
                                            static_cast<int>(size.height)));
}

Surface surfaceOver(const display::Bitmap& bitmap) {
  // Cairo has no read-only surfaces; only the bitmap's maker draws on this one.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  // Rows lie packed at four bytes a pixel, so a width of 100 gives a stride of 400.
  return Surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                     bitmap.height, bitmap.width * 4));
}

display::Size sizeOf(cairo_surface_t* surface) {
  return {static_cast<double>(cairo_image_surface_get_width(surface)),
          static_cast<double>(cairo_image_surface_get_height(surface))};
}

display::Rect inkOf(cairo_surface_t* surface) {
  // Cairo asks for a flush before the pixels are read directly, so that pending drawing is in
  // them.
  cairo_surface_flush(surface);
  const auto* pixels =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int width = cairo_image_surface_get_width(surface);
  display::Rect ink;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y, pixels += width) {
    int left = 0, right = width;
    while (left < right && pixels[left] == 0) ++left;
    while (left < right && pixels[right - 1] == 0) --right;
    // Ink in columns 2 to 5 of row 3 adds a rectangle at 2, 3 that is 4 wide and 1 high; a blank
    // row adds nothing.
    if (left < right) ink = ink.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
  }
  return ink;
}

Surface cutOut(cairo_surface_t* surface, const display::Rect& part) {
  Surface cut = makeSurface({part.width, part.height});
  const Canvas canvas(cairo_create(cut.get()));
  // Shifting the source back by the part's corner brings that corner to 0, 0 of the new surface.
  cairo_set_source_surface(canvas.get(), surface, -part.x, -part.y);
  cairo_paint(canvas.get());
  return cut;
}

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void transform(cairo_t* canvas, const display::Matrix& m) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_transform(canvas, &matrix);
}

void addRect(cairo_t* canvas, const display::Rect& rect) {
  cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
}

void clipTo(cairo_t* canvas, const display::Rect& rect) {
  addRect(canvas, rect);
  cairo_clip(canvas);
}

}  // namespace desktop
