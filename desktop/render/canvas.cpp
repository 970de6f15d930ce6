#include "desktop/render/canvas.h"

#include <stdexcept>

namespace desktop {

Surface makeSurface(display::Size size) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width),
                                            static_cast<int>(size.height)));
}

Surface surfaceOver(const display::Bitmap& bitmap) {
  // Cairo has no read-only surfaces; only the bitmap's maker draws on this one.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return Surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                     bitmap.height, bitmap.width * 4));
}

display::Size sizeOf(cairo_surface_t* surface) {
  return {static_cast<double>(cairo_image_surface_get_width(surface)),
          static_cast<double>(cairo_image_surface_get_height(surface))};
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
