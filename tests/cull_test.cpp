/*
 * Checks that desktop::cull drops the markup that paints nothing in a pixel area, and that what
 * remains still paints the same. Two tests search the culled text for colours and ids that each
 * mark one element; the last renders whole and culled markup through librsvg and compares the
 * pixels. In all of them the matrix maps the markup's units to pixels, and the area is given in
 * pixels. Whatever the cull cannot read has to stay, since a needless element costs only size
 * while a missing one changes the picture.
 */
#include <gmock/gmock.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/art/shapes.h"
#include "desktop/render/cull.h"
#include "tests/support/pixels.h"

namespace {

using display::Matrix;
using display::Rect;
using testing::HasSubstr;
using testing::Not;

// One row of the table. Its markup paints a single element "#f00", so looking for that colour in
// the result tells whether the element survived.
struct Case {
  const char* what;
  std::string markup;
  Rect area;
  bool kept;  // whether the element painted "#f00" stays
};

// Each element is shown at twice its size; the area is in pixels.
TEST(Cull, LeavesOutWhatDrawsNothingInTheAreaAndKeepsWhatReachesIt) {
  // At scale 2 this is 50 to 70 in the markup's own units, both ways. The rect that ends at 51
  // reaches pixel 102 and so overlaps by two. The stroke centred on 48.5 and 4 wide ends at 50.5,
  // pixel 101, though the line itself lies outside.
  const Rect middle{100, 100, 40, 40};
  // The arc starts and ends at y 80, pixel 160, but peaks at (60, 60), pixel (120, 120). The curve
  // passes (60, 65), pixel (120, 130). The last three rows lie at the origin, so they would be
  // dropped if the unreadable part were merely skipped; they show that unreadable means kept.
  const Case cases[] = {
      {"a rect inside", R"svg(<rect x="60" y="60" width="4" height="4" fill="#f00"/>)svg", middle,
       true},
      {"a rect outside", R"svg(<rect x="0" y="0" width="40" height="40" fill="#f00"/>)svg", middle,
       false},
      {"a rect that overlaps one corner",
       R"svg(<rect x="0" y="0" width="51" height="51" fill="#f00"/>)svg", middle, true},
      {"a flat line whose stroke reaches in",
       R"svg(<path d="M40 48.5H80" stroke="#f00" stroke-width="4"/>)svg", middle, true},
      {"a flat line well clear of it",
       R"svg(<path d="M40 40H80" stroke="#f00" stroke-width="2"/>)svg", middle, false},
      {"moved in by its group",
       R"svg(<g transform="translate(60 60)"><circle r="2" fill="#f00"/></g>)svg", middle, true},
      {"moved out by its own transform",
       R"svg(<circle cx="60" cy="60" r="2" transform="translate(100)" fill="#f00"/>)svg", middle,
       false},
      {"turned in about a point",
       R"svg(<rect x="70" y="58" width="4" height="4" transform="rotate(90 60 60)" fill="#f00"/>)svg",
       middle, true},
      {"an arc whose ends lie outside and whose bulge reaches in",
       R"svg(<path d="M40 80A20 20 0 0 1 80 80" stroke="#f00"/>)svg", middle, true},
      {"a curve whose control point reaches in",
       R"svg(<path d="M40 40Q60 90 80 40" stroke="#f00"/>)svg", middle, true},
      {"relative steps that end inside", R"svg(<path d="m0 0l30 30l30 30h2v2z" fill="#f00"/>)svg",
       middle, true},
      {"a word that runs into it",
       R"svg(<text x="30" y="62" font-size="8" fill="#f00">Quill</text>)svg", middle, true},
      {"a transform it cannot read",
       R"svg(<rect width="4" height="4" transform="perspective(2)" fill="#f00"/>)svg", middle,
       true},
      {"path data it cannot read", R"svg(<path d="M0 0 X4 4" fill="#f00"/>)svg", middle, true},
      {"a length in another unit", R"svg(<rect width="4%" height="4" fill="#f00"/>)svg", middle,
       true},
  };
  for (const Case& row : cases) {
    const std::string culled = desktop::cull(row.markup, Matrix::scaling(2, 2), row.area);
    EXPECT_EQ(culled.find("#f00") != std::string::npos, row.kept) << row.what << ": " << culled;
  }
}

// What the kept elements use stays defined; a shape or group that nothing kept uses goes, but a
// gradient or a clip stays wherever it is referred to from.
TEST(Cull, KeepsWhatTheKeptElementsUse) {
  // The first use puts the pair's dots at x 58 and 68, y 60: pixels (116, 120) and (136, 120),
  // both inside. The second leaves them near the origin and the third lands at pixel y 400, so
  // both go. The first use draws through a chain, from pair to dot to paint, and each link has to
  // survive.
  const std::string markup =
      R"svg(<defs>)svg"
      R"svg(<linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>)svg"
      R"svg(<circle id="dot" r="3" fill="url(#paint)"/>)svg"
      R"svg(<g id="pair"><use href="#dot"/><use href="#dot" x="10"/></g>)svg"
      R"svg(<rect id="lonely" width="5" height="5" fill="#00f"/>)svg"
      R"svg(<clipPath id="clip"><use href="#lonely"/></clipPath>)svg"
      R"svg(</defs><g>)svg"
      R"svg(<use href="#pair" x="58" y="60" fill="#a00"/>)svg"
      R"svg(<use href="#pair" x="0" y="0" fill="#b00"/>)svg"
      R"svg(<use href="#dot" x="0" y="200" fill="#c00"/>)svg"
      R"svg(<rect x="50" y="50" width="30" height="30" clip-path="url(#clip)"/>)svg"
      R"svg(</g>)svg";
  const std::string culled = desktop::cull(markup, Matrix::scaling(2, 2), {100, 100, 40, 40});
  EXPECT_THAT(culled, HasSubstr(R"svg(id="pair")svg"));
  EXPECT_THAT(culled, HasSubstr(R"svg(id="dot")svg"));
  EXPECT_THAT(culled, HasSubstr("#a00"));
  EXPECT_THAT(culled, Not(HasSubstr("#b00")));
  EXPECT_THAT(culled, Not(HasSubstr("#c00")));
  EXPECT_THAT(culled, HasSubstr(R"svg(id="paint")svg"));
  EXPECT_THAT(culled, HasSubstr(R"svg(id="lonely")svg"));  // drawn by the clip, in units of its own

  // However the definition is referred to, and whatever it is.
  const std::string referred =
      R"svg(<defs><circle id="dot" r="3" fill="#f00"/>)svg"
      R"svg(<symbol id="mark"><rect width="5" height="5" fill="#0f0"/></symbol>)svg"
      R"svg(</defs><use xlink:href="#dot" x="60" y="60"/>)svg"
      R"svg(<use href="#mark" x="60" y="60"/><rect fill="#00f"/>)svg";
  // One reference uses the older xlink:href and the other names a symbol; both must count as uses.
  // The last rect has no width or height, so it draws nothing and goes.
  const std::string kept = desktop::cull(referred, Matrix::scaling(2, 2), {100, 100, 40, 40});
  EXPECT_THAT(kept, HasSubstr("#f00"));
  EXPECT_THAT(kept, HasSubstr("#0f0"));
  EXPECT_THAT(kept, Not(HasSubstr("#00f")));

  // Where nothing of the picture falls outside, the markup comes back as it was.
  EXPECT_EQ(desktop::cull(markup, Matrix(), {-1000, -1000, 3000, 3000}), markup);
  // Markup that breaks off inside a tag comes back unchanged rather than partly cut.
  EXPECT_EQ(desktop::cull("<g><rect", Matrix(), {0, 0, 10, 10}), "<g><rect");
}

/// `markup` as librsvg paints it through `matrix`, on `size` by `size` pixels.
std::vector<std::uint32_t> painted(const std::string& markup, const Matrix& matrix, int size) {
  // The matrix sits on a wrapping group, so whole and culled markup meet the same transform.
  const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g transform=")svg" +
                          desktop::toSvg(matrix) + "\">" + markup + "</g></svg>";
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that returns a
  // value. Without a handle the rendering is skipped and the surface stays blank.
  EXPECT_NE(handle, nullptr) << (error ? error->message : "");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* canvas = cairo_create(surface);
  // The viewport is as large as the surface, so one unit outside the group is one pixel.
  const RsvgRectangle viewport{0, 0, double(size), double(size)};
  if (handle) {
    EXPECT_TRUE(rsvg_handle_render_document(handle, canvas, &viewport, nullptr));
  }
  // Cairo may hold back drawing until it is flushed, so this comes before the pixels are read.
  // They are copied out because the surface is destroyed below.
  cairo_surface_flush(surface);
  const auto pixels = pixelsOf(surface);
  std::vector<std::uint32_t> copy(pixels.begin(), pixels.end());
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  if (handle) g_object_unref(handle);
  return copy;
}

// Close-ups of a busy picture, painted from the culled markup, are the close-ups painted from the
// whole markup.
TEST(Cull, ACloseUpPaintsAsFromTheWholePicture) {
  std::string markup =
      R"svg(<defs><radialGradient id="glow"><stop stop-color="#ffe"/>)svg"
      R"svg(<stop offset="1" stop-color="#fa0" stop-opacity="0"/></radialGradient>)svg"
      R"svg(<g id="tuft" stroke="#264" stroke-width="1.5"><path d="M0 0q3-8 1-14"/>)svg"
      R"svg(<path d="M0 0q-4-6-6-10"/><circle cy="-14" r="2.5" fill="#fc4"/></g>)svg"
      R"svg(</defs><g fill="none" stroke-linecap="round">)svg"
      R"svg(<rect width="200" height="200" fill="#0c1826"/>)svg";
  // The fixed seed makes a failing picture repeatable from run to run.
  std::srand(7);
  // Gives 0 to most - 1, so a stroke width from any(5) can be 0, which draws nothing.
  const auto any = [](int most) { return std::to_string(std::rand() % most); };
  for (int i = 0; i < 300; ++i) {
    markup += "<use href=\"#tuft\" x=\"" + any(200) + "\" y=\"" + any(200) +
              "\" transform=\"rotate(" + any(40) + ")\"/>";
    markup += "<path d=\"M" + any(200) + ' ' + any(200) + "a9 6 0 0 1 " + any(20) +
              " 4\" stroke=\"#" + any(9) + any(9) + any(9) + "\" stroke-width=\"" + any(5) + "\"/>";
  }
  markup += R"svg(<ellipse cx="30" cy="60" rx="40" ry="20" fill="url(#glow)" opacity=".7"/>)svg"
            R"svg(<text x="50" y="40" font-size="9" fill="#123">a long line of type</text></g>)svg";

  constexpr int kSize = 240;
  for (const display::Point corner : {display::Point{300, 200}, {0, 1560}, {1700, 0}, {400, 330}}) {
    // Scales by ten first and then moves the corner to pixel (0, 0), so a point p lands at 10p -
    // corner. For corner (400, 330) the 240 pixels show units 40 to 64 across and 33 to 57 down,
    // which takes in the text and part of the ellipse.
    const Matrix matrix = Matrix::translation(-corner.x, -corner.y) * Matrix::scaling(10, 10);
    const std::string culled = desktop::cull(markup, matrix, {0, 0, kSize, kSize});
    // Equal pixels alone would also pass for a cull that removed nothing.
    EXPECT_LT(culled.size(), markup.size() / 2);
    const auto whole = painted(markup, matrix, kSize), part = painted(culled, matrix, kSize);
    // The constant is the picture's opaque background in ARGB. More than 2880 of the 57600 pixels
    // must differ from it, or the comparison below would say little.
    EXPECT_GT(std::ranges::count_if(whole, [](std::uint32_t pixel) { return pixel != 0xff0c1826; }),
              kSize * kSize / 20);
    EXPECT_TRUE(std::ranges::equal(whole, part)) << corner.x << ',' << corner.y;
  }
}

}  // namespace
