/*
 * Gives litehtml its fonts, boxes and images, drawn with Pango and Cairo. While a page is parsed,
 * load_image() and import_css() enter what it refers to in `resources` under whole addresses; the
 * page's owner fills those entries and parses again. Drawing and measuring look images up under
 * the same addresses and do without those that have no content. A clicked link is left in
 * `clicked` for the owner to take.
 */
#include "desktop/web/html_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "desktop/render/canvas.h"
#include "desktop/web/curl_network.h"

namespace desktop {
namespace {

using display::Rect;

// One layout serves for measuring and drawing, so the pointer from with() shows the given text
// just until the next call on the same font.
struct Font {
  Owned<PangoLayout, g_object_unref> layout;
  bool underlined;

  PangoLayout* with(const char* text) const {
    // Pango wants valid UTF-8, and a page may hold other bytes; these become replacement
    // characters.
    pango_layout_set_text(layout.get(), Owned<char, g_free>(g_utf8_make_valid(text, -1)).get(), -1);
    return layout.get();
  }
};

// litehtml carries the host's fonts and canvas about as numbers.
Font* fontOf(litehtml::uint_ptr handle) { return reinterpret_cast<Font*>(handle); }
// The number is the cairo_t pointer that HtmlPage::draw() hands to the document.
cairo_t* canvasOf(litehtml::uint_ptr handle) { return reinterpret_cast<cairo_t*>(handle); }

Rect rectOf(const litehtml::position& box) {
  return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

// Cairo takes channels from 0 to 1, litehtml gives 0 to 255.
void choose(cairo_t* canvas, litehtml::web_color color) {
  cairo_set_source_rgba(canvas, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

void fill(cairo_t* canvas, const Rect& rect, litehtml::web_color color) {
  choose(canvas, color);
  addRect(canvas, rect);
  cairo_fill(canvas);
}

}  // namespace

HtmlPainter::Handle HtmlPainter::create_font(const char* face, int size, int weight,
                                             litehtml::font_style style, unsigned decoration,
                                             litehtml::font_metrics* metrics) {
  size = std::clamp(size, 1, 400);
  const Owned<PangoFontDescription, pango_font_description_free> look(pango_font_description_new());
  pango_font_description_set_family(look.get(), face);
  // Pango counts in fractions of a pixel, PANGO_SCALE to one. An absolute size is in device units,
  // not in points.
  pango_font_description_set_absolute_size(look.get(), size * PANGO_SCALE);
  pango_font_description_set_weight(look.get(),
                                    weight > 500 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  if (style == litehtml::fontStyleItalic)
    pango_font_description_set_style(look.get(), PANGO_STYLE_ITALIC);

  const Owned<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  auto font = std::make_unique<Font>();
  font->layout.reset(pango_layout_new(context.get()));
  font->underlined = (decoration & litehtml::font_decoration_underline) != 0;
  pango_layout_set_font_description(font->layout.get(), look.get());

  // Height and baseline belong to the line, so one letter is enough to measure them. Descent is
  // the remainder, which keeps ascent plus descent equal to the height despite the rounding down.
  pango_layout_get_pixel_size(font->with("x"), nullptr, &metrics->height);
  metrics->ascent = pango_layout_get_baseline(font->layout.get()) / PANGO_SCALE;
  metrics->descent = metrics->height - metrics->ascent;
  metrics->x_height = size / 2;
  // litehtml holds the font from here on and gives it back through delete_font().
  return reinterpret_cast<Handle>(font.release());
}

void HtmlPainter::delete_font(Handle font) { delete fontOf(font); }

int HtmlPainter::text_width(const char* text, Handle font) {
  int width = 0;
  pango_layout_get_pixel_size(fontOf(font)->with(text), &width, nullptr);
  return width;
}

void HtmlPainter::draw_text(Handle handle, const char* text, Handle font, litehtml::web_color color,
                            const litehtml::position& box) {
  cairo_t* canvas = canvasOf(handle);
  PangoLayout* layout = fontOf(font)->with(text);
  choose(canvas, color);
  // Pango puts the top left corner of the layout at the current point, not the baseline.
  cairo_move_to(canvas, box.x, box.y);
  pango_cairo_show_layout(canvas, layout);
  if (!fontOf(font)->underlined) return;
  // The underline is a bar of its own, 1.5 units thick, starting 2 units below the baseline. The
  // layout still holds this text, so its baseline can be asked for here.
  const double baseline = box.y + 1.0 * pango_layout_get_baseline(layout) / PANGO_SCALE;
  fill(canvas, {1.0 * box.x, baseline + 2, 1.0 * box.width, 1.5}, color);
}

void HtmlPainter::draw_list_marker(Handle canvas, const litehtml::list_marker& marker) {
  fill(canvasOf(canvas), rectOf(marker.pos), marker.color);
}

void HtmlPainter::draw_background(Handle handle, const litehtml::background_paint& paint) {
  cairo_t* canvas = canvasOf(handle);
  // The colour goes under the image, and shows alone while the image is missing.
  fill(canvas, rectOf(paint.clip_box), paint.color);
  const display::Bitmap* image = imageAt(paint.image.c_str(), paint.baseurl.c_str());
  if (!image || paint.image_size.width <= 0 || paint.image_size.height <= 0) return;

  const Surface pixels = surfaceOver(*image);
  cairo_save(canvas);
  // The clip box is in page coordinates, so it is set before the canvas is moved and scaled.
  clipTo(canvas, rectOf(paint.clip_box));
  cairo_translate(canvas, paint.position_x, paint.position_y);
  // Stretches the bitmap to the size the page wants: 50 pixels shown 100 wide give a scale of 2.
  // The checks above keep an empty size from making the matrix singular.
  cairo_scale(canvas, 1.0 * paint.image_size.width / image->width,
              1.0 * paint.image_size.height / image->height);
  // Cairo ties the source to the matrix of this moment, so moving and scaling must come before it.
  // The extend mode belongs to this source and must be set after it.
  cairo_set_source_surface(canvas, pixels.get(), 0, 0);
  if (paint.repeat != litehtml::background_repeat_no_repeat) {
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_REPEAT);
  }
  cairo_paint(canvas);
  cairo_restore(canvas);
}

void HtmlPainter::draw_borders(Handle handle, const litehtml::borders& borders,
                               const litehtml::position& box, bool) {
  const auto side = [&](const litehtml::border& border, int x, int y, int width, int height) {
    // None and hidden come first in litehtml's list of styles; the later ones are drawn as solid
    // strips.
    if (border.style <= litehtml::border_style_hidden) return;
    fill(canvasOf(handle), rectOf({x, y, width, height}), border.color);
  };
  side(borders.top, box.x, box.y, box.width, borders.top.width);
  // Measured back from the far edge: a box from 10 to 60 with a border of 2 gets its strip at 58.
  side(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
  side(borders.left, box.x, box.y, borders.left.width, box.height);
  side(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
}

std::string HtmlPainter::addressOf(const char* reference, const char* base) const {
  // A missing or empty base means the page's own address.
  return resolveAddress(base && *base ? base : base_url_, reference ? reference : "");
}

// Null when there is no source, no entry, or an entry still without content.
const display::Bitmap* HtmlPainter::imageAt(const char* source, const char* base) const {
  if (!source || !*source) return nullptr;
  const auto found = resources.images.find(addressOf(source, base));
  return found == resources.images.end() ? nullptr : found->second.get();
}

void HtmlPainter::set_base_url(const char* url) { base_url_ = addressOf(url, nullptr); }

void HtmlPainter::load_image(const char* source, const char* base, bool) {
  // Parsing runs more than once, and try_emplace() keeps an image that has already arrived.
  resources.images.try_emplace(addressOf(source, base));
}

void HtmlPainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const display::Bitmap* image = imageAt(source, base);
  size.width = image ? image->width : 0;
  size.height = image ? image->height : 0;
}

void HtmlPainter::import_css(std::string& text, const std::string& url, std::string& base) {
  if (!base.empty()) return;  // one sheet importing another could go round for ever
  // Handed back to litehtml, so that addresses inside the sheet are resolved from the sheet and
  // not from the page.
  base = addressOf(url.c_str(), nullptr);
  // Adds an empty entry on the first parse, which asks for the sheet; a later parse finds its text
  // here.
  text = resources.style_sheets[base];
}

void HtmlPainter::on_anchor_click(const char* url, const litehtml::element::ptr&) {
  clicked = addressOf(url, nullptr);
}

void HtmlPainter::get_client_rect(litehtml::position& client) const {
  client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

void HtmlPainter::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // Screen and window are both the viewport, so media queries for either see the space the page
  // really has.
  media.width = media.device_width = static_cast<int>(viewport.width);
  media.height = media.device_height = static_cast<int>(viewport.height);
  media.color = 8;
  media.resolution = 96;
}

}  // namespace desktop
