#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <string>

#include "display/geometry.h"
#include "display/picture.h"

namespace desktop {

/// What a page refers to, by whole address. An entry without content has not arrived, or failed.
struct PageResources {
  std::map<std::string, std::string> style_sheets;
  std::map<std::string, std::shared_ptr<const display::Bitmap>> images;
};

/// What litehtml asks of its host: text through Pango, boxes and images through Cairo.
class HtmlPainter final : public litehtml::document_container {
 public:
  explicit HtmlPainter(std::string url) : base_url_(std::move(url)) {}
  virtual ~HtmlPainter() = default;

  /// Parsing adds an empty entry for each resource that it misses.
  PageResources resources;
  display::Size viewport{720, 100};
  /// The address of the link that was clicked last.
  std::string clicked;

 private:
  using Handle = litehtml::uint_ptr;

  Handle create_font(const char* face, int size, int weight, litehtml::font_style style,
                     unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(Handle font) override;
  int text_width(const char* text, Handle font) override;
  void draw_text(Handle canvas, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& box) override;
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 26; }
  const char* get_default_font_name() const override { return "Quicksand"; }

  void draw_list_marker(Handle canvas, const litehtml::list_marker& marker) override;
  void draw_background(Handle canvas, const litehtml::background_paint& paint) override;
  void draw_borders(Handle canvas, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override;

  void set_base_url(const char* url) override;
  void load_image(const char* source, const char* base, bool) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  void on_anchor_click(const char* url, const litehtml::element::ptr&) override;
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;

  // A banner has no use for these.
  void set_caption(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  std::string addressOf(const char* reference, const char* base) const;
  const display::Bitmap* imageAt(const char* source, const char* base) const;

  std::string base_url_;
};

}  // namespace desktop
