#include "desktop/render/packed_pixels.h"

#include <zstd.h>

#include <stdexcept>

namespace desktop {
namespace {

/// The fastest level: packing runs on the painters, and unpacking on the game thread at a tap.
constexpr int kLevel = 1;

size_t bytesOf(cairo_surface_t* surface) {
  return static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

std::optional<PackedPixels> PackedPixels::pack(cairo_surface_t* surface) {
  // Read as they stand: the surface is flushed by its painter, and others may be showing it.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return std::nullopt;
  const size_t size = bytesOf(surface);
  std::vector<char> data(ZSTD_compressBound(size));
  const size_t packed =
      ZSTD_compress(data.data(), data.size(), cairo_image_surface_get_data(surface), size, kLevel);
  if (ZSTD_isError(packed)) return std::nullopt;
  data.resize(packed);
  data.shrink_to_fit();
  return PackedPixels(std::move(data), cairo_image_surface_get_width(surface),
                      cairo_image_surface_get_height(surface));
}

SharedSurface PackedPixels::unpack() const {
  const SharedSurface surface = share(makeSurface({double(width_), double(height_)}));
  const size_t size = bytesOf(surface.get());
  const size_t unpacked = ZSTD_decompress(cairo_image_surface_get_data(surface.get()), size,
                                          data_.data(), data_.size());
  // Only this class packs, into a surface of the same size: anything else is memory gone bad.
  if (ZSTD_isError(unpacked) || unpacked != size)
    throw std::logic_error("packed pixels are damaged");
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace desktop
