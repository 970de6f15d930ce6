/*
 * Reads an image surface's memory in place as 32-bit pixels, so a span is good only while its
 * surface lives.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>

inline std::span<const std::uint32_t> pixelsOf(cairo_surface_t* surface) {
  const int count =
      cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<size_t>(count)};
}

/// 0xAARRGGBB.
inline std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  // In a surface 10 wide, (3, 2) is entry 23.
  return pixelsOf(surface)[y * cairo_image_surface_get_width(surface) + x];
}
