/*
 * Decodes an image file from memory into a bitmap. The first bytes pick the decoder, a size check
 * stops large pictures before their pixels are read, and the result is converted to premultiplied
 * ARGB.
 */
#include "desktop/web/image_file.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "desktop/owned.h"

namespace desktop {
namespace {

constexpr int kLongestSide = 2048;

/// Named here, so that a server cannot choose among all the system's decoders.
const char* formatOf(const std::string& bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  if (bytes.starts_with("\xff\xd8\xff")) return "jpeg";
  // Covers both GIF87a and GIF89a.
  if (bytes.starts_with("GIF8")) return "gif";
  return nullptr;
}

void refuseIfHuge(GdkPixbufLoader* loader, int width, int height, gpointer) {
  // Runs when the header is read. A size of zero tells the loader to make no picture; 2048 passes,
  // 2049 does not.
  if (width > kLongestSide || height > kLongestSide) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

std::shared_ptr<display::Bitmap> toBitmap(const GdkPixbuf* image) {
  auto bitmap =
      std::make_shared<display::Bitmap>(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image));
  const int channels = gdk_pixbuf_get_n_channels(image);
  auto pixel = bitmap->pixels.begin();
  for (int y = 0; y < bitmap->height; ++y) {
    // Rows may end in padding, so their start comes from the row stride and not from the width.
    const guint8* in = gdk_pixbuf_read_pixels(image) + y * gdk_pixbuf_get_rowstride(image);
    for (int x = 0; x < bitmap->width; ++x, in += channels) {
      const std::uint32_t alpha = channels == 4 ? in[3] : 255;
      // Colours are stored multiplied by alpha: red 200 at alpha 128 becomes 200 * 128 / 255 =
      // 100.
      const auto faded = [&](int channel) { return in[channel] * alpha / 255; };
      *pixel++ = alpha << 24 | faded(0) << 16 | faded(1) << 8 | faded(2);
    }
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<const display::Bitmap> decodeImage(const std::string& bytes) {
  const char* format = formatOf(bytes);
  if (!format) return nullptr;
  const Owned<GdkPixbufLoader, g_object_unref> loader(
      gdk_pixbuf_loader_new_with_type(format, nullptr));
  if (!loader) return nullptr;

  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseIfHuge), nullptr);
  const bool written = gdk_pixbuf_loader_write(
      loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  // The loader must be closed even after a failed write, before it is released. Closing also
  // reports a file that ends too early.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* image = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  return image ? toBitmap(image) : nullptr;
}

}  // namespace desktop
