#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "desktop/render/raster.h"
#include "tests/support/art_fixture.h"
#include "tests/support/pixels.h"

namespace {

using display::Rect;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kWhite = 0xffffffff;

struct Art : ArtFixture {
  Rect draw() { return renderer.draw(stage.root(), {}, picture.get()); }
  std::uint32_t pixel(int x, int y) { return pixelAt(picture.get(), x, y); }

  desktop::Renderer renderer;
  desktop::Surface picture = desktop::makeSurface({200, 200});
};

TEST_F(Art, MalformedArtNamesItsFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<g>\n</svg>", ":3: "},
      {R"(<g data-nmae="a"/>)", ":2: unknown attribute data-nmae"},
      {R"(<g data-frames="open"><path/></g>)", ":2: no data-labels declares \"open\""},
      {R"(<use href="#nobody"/>)", "has no element \"nobody\""},
      {R"(<use href="lost.svg#a"/>)", ":2: the file lost.svg is missing"},
      {R"(<g id="a"><use href="#a"/></g>)", ":2: this element is used inside itself"},
      {R"-(<rect data-hit="" width="var(--w)"/>)-", ":2: the parameter --w is not given"},
      {R"(<path data-hit=""/>)", ":2: a hit shape is"},
      {R"(<path data-tween="5; 3 x=1"/>)", ":2: a tween's frames must rise"},
      {R"(<path data-frames="9999"/>)", ":2: there is no frame 9999"},
  };
  int number = 0;
  for (const auto& [content, message] : kCases) {
    const std::string file = display::numbered("bad", ++number, ".svg");
    write(file, "<svg>\n" + std::string(content) + "</svg>");
    EXPECT_THAT([&] { library.symbol(file); }, ThrowsMessage<desktop::ArtError>(AllOf(
                                                   testing::StartsWith(file), HasSubstr(message))));
  }
  EXPECT_THAT([&] { library.symbol("none.svg"); },
              ThrowsMessage<desktop::ArtError>(HasSubstr("none.svg")));
}

TEST_F(Art, OnePropServesAsAViewAsPartOfOneAndAsAStill) {
  write("props.svg", R"-(<svg><g id="lamp" data-labels="on">
    <rect data-frames="1" width="10" height="10" fill="white"/>
    <rect data-frames="on" width="10" height="10" fill="var(--light, red)"/></g></svg>)-");
  display::View& top = load(R"(<use href="props.svg#lamp"/>
    <use data-name="lamp_mc" href="props.svg#lamp" x="20"/>
    <svg x="100" width="100" height="100" viewBox="0 0 5 5">
      <use href="props.svg#lamp" data-still="on" style="--light:blue"/></svg>)");
  top.show("on");
  draw();
  EXPECT_EQ(pixel(5, 5), kRed);
  EXPECT_EQ(pixel(25, 5), kWhite);
  EXPECT_EQ(pixel(195, 95), kBlue);
  EXPECT_EQ(pixel(195, 105), 0U);  // outside the camera
}

// The 27 rooms are such a series: a room left is read from its files again if it comes back,
// rather than kept, so that the art of every room played does not add up.
TEST_F(Art, AMemberOfALongSeriesIsReadAnewOnceNothingShowsItAndOtherViewsAreKept) {
  write("01.svg", R"(<svg data-labels="old:1"/>)");
  write("02.svg", "<svg/>");
  write("door.svg", R"(<svg data-labels="old:1"/>)");
  load(R"(<g data-name="series_mc"><use data-name="room_mc" data-each="2" href="var(--nn).svg"/>
            <use data-name="door_mc" data-frames="1" href="door.svg"/></g>)");
  display::View& series = at("series_mc");
  ASSERT_EQ(at("room_mc").label(), "old");
  ASSERT_EQ(at("door_mc").label(), "old");

  write("01.svg", R"(<svg data-labels="new:1"/>)");
  write("door.svg", R"(<svg data-labels="new:1"/>)");
  series.show(2);
  series.show(1);
  EXPECT_EQ(at("room_mc").label(), "new");
  EXPECT_EQ(at("door_mc").label(), "old");
}

TEST_F(Art, OnlyWhatChangedIsDrawnAgain) {
  load(R"(<rect width="200" height="200" fill="white"/>
    <rect data-name="box" x="10" y="10" width="20" height="20" fill="red"/>)");
  EXPECT_EQ(draw(), (Rect{0, 0, 200, 200}));
  tick(1);
  EXPECT_TRUE(draw().empty());

  at("box").setPosition({50, 0});
  EXPECT_LT(draw().height, 30);
  EXPECT_EQ(pixel(20, 20), kWhite);
  EXPECT_EQ(pixel(70, 20), kRed);
}

TEST_F(Art, ATranslucentViewFadesAsOnePicture) {
  load(R"(<rect width="200" height="200" fill="black"/><g data-name="place">
    <rect width="50" height="50" fill="red"/><rect data-name="on_top" width="50" height="50" fill="blue"/></g>)");
  at("place").setAlpha(0.5);
  draw();
  EXPECT_EQ(pixel(20, 20) >> 8, 0xff0000U);  // no red shows through
  EXPECT_NEAR(pixel(20, 20) & 0xff, 128, 1);
}

// A zoom may begin on a raster of another size; it has to hold all that the screen shows, or the
// zoom would open with holes in it.
TEST_F(Art, AStandInIsTheSharpestFinishedRasterThatHoldsAllThatIsShown) {
  write("red.svg", R"(<svg><rect width="100" height="100" fill="red"/></svg>)");
  write("blue.svg", R"(<svg><rect width="100" height="100" fill="blue"/></svg>)");
  const auto red_symbol = library.symbol("red.svg");
  const auto blue_symbol = library.symbol("blue.svg");
  const auto pictureOf = [](const auto& symbol) -> const desktop::SvgPicture& {
    return dynamic_cast<const desktop::SvgPicture&>(*std::get<0>(symbol->placements.at(0).content));
  };
  const desktop::SvgPicture& red = pictureOf(red_symbol);
  const auto scaled = [](double scale, std::optional<Rect> clip = {}) {
    return display::Space{display::Matrix::scaling(scale, scale), clip};
  };
  desktop::RasterCache cache;
  cache.reset({200, 200});
  const auto finished = [&](const display::Space& space) {
    auto raster = cache.get(red, space, desktop::RasterCache::Urgency::Now);
    raster->finish();
    return raster;
  };
  const auto whole = finished(scaled(1));
  const auto corner = finished(scaled(4, Rect{0, 0, 100, 100}));

  EXPECT_EQ(cache.standIn(red, scaled(1.5)), whole);  // the corner holds too little
  EXPECT_EQ(cache.standIn(red, scaled(3, Rect{0, 0, 60, 60})), corner);
  EXPECT_EQ(cache.standIn(red, scaled(3, Rect{0, 0, 120, 60})), whole);
  EXPECT_EQ(cache.standIn(pictureOf(blue_symbol), scaled(1.5)), nullptr);
}

// A large picture is painted by several threads, each in its own rows. Shapes that cross from one
// band into the next, soft edges, gradients and type, come out as one thread would paint them, but
// for a step of rounding in a gradient.
TEST(Raster, APicturePaintedInBandsIsThePictureThatOneThreadPaints) {
  const std::string markup = R"svg(<defs><linearGradient id="g" x2="0" y2="1">
    <stop stop-color="#c06030"/><stop offset="1" stop-color="#3060c0"/></linearGradient></defs>
    <rect x="3.3" y="2.7" width="90" height="93" fill="url(#g)"/>
    <circle cx="50" cy="50" r="31.7" fill="#fff" fill-opacity=".6" stroke="#123" stroke-width="2.3"/>
    <path d="M5 90 Q50 -20 95 90" stroke="#000" stroke-width="1.1" fill="none"/>
    <text x="50" y="60" font-size="17" text-anchor="middle" fill="#222">Quill</text>)svg";
  const display::Matrix matrix = display::Matrix::scaling(11, 11);
  const Rect screen{0, 0, 1100, 1100};
  const auto painted = [&](int threads) {
    auto raster = std::make_shared<desktop::Raster>(markup, matrix, screen, screen, threads);
    raster->finish();
    EXPECT_EQ(raster->error(), "");
    return raster;
  };
  const auto one = painted(1), several = painted(4);
  ASSERT_EQ(one->area(), several->area());
  const desktop::SharedSurface one_pixels = one->pixels(), several_pixels = several->pixels();
  const auto a = pixelsOf(one_pixels.get()), b = pixelsOf(several_pixels.get());
  const auto alike = [](std::uint32_t one, std::uint32_t other) {
    for (int shift = 0; shift < 32; shift += 8) {
      if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > 1) return false;
    }
    return true;
  };
  EXPECT_TRUE(std::ranges::equal(a, b, alike));
  EXPECT_GT(std::ranges::count_if(a, [](std::uint32_t pixel) { return pixel != 0; }), 400'000);
}

// What is prepared ahead is kept packed, for a close-up of flat colour and gradients packs to a few
// hundredths of its pixels; it must come back as it was painted, and while a screen shows it, it
// stays the one surface.
TEST(Raster, PackedPixelsComeBackAsTheyWerePaintedAndAreKeptOnlyWhileHeld) {
  const std::string markup = R"svg(<defs><radialGradient id="g" cx=".4" cy=".3" r=".8">
    <stop stop-color="#ffe6a6"/><stop offset="1" stop-color="#3060c0" stop-opacity=".2"/>
    </radialGradient></defs><rect width="100" height="100" fill="url(#g)"/>
    <circle cx="50" cy="50" r="31.7" fill="#fff" fill-opacity=".6" stroke="#123"/>)svg";
  const Rect screen{0, 0, 800, 800};
  desktop::Raster raster(markup, display::Matrix::scaling(8, 8), screen, screen);
  raster.pack();  // before it is painted there is nothing to pack
  raster.finish();
  const size_t unpacked_bytes = raster.bytes();
  desktop::SharedSurface shown = raster.pixels();
  const auto painted = pixelsOf(shown.get());
  const std::vector<std::uint32_t> before(painted.begin(), painted.end());
  ASSERT_EQ(before.size(), 640'000U);

  raster.pack();
  EXPECT_EQ(raster.pixels(), shown);  // still held, so not unpacked again
  EXPECT_GT(raster.bytes(), unpacked_bytes);

  const std::weak_ptr<cairo_surface_t> let_go = std::exchange(shown, nullptr);
  EXPECT_TRUE(let_go.expired());
  EXPECT_LT(raster.bytes(), unpacked_bytes / 8);  // even a gradient over all of it packs

  shown = raster.pixels();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(std::ranges::equal(pixelsOf(shown.get()), before));
  EXPECT_EQ(raster.pixels(), shown);
  EXPECT_GE(raster.bytes(), unpacked_bytes);
}

// Between frames the renderer touches what could come next, so that is what outlasts the budget.
TEST_F(Art, ARasterTouchedAsComingNextOutlastsOnesUsedLaterThanIt) {
  write("a.svg", R"(<svg><rect width="100" height="100" fill="red"/></svg>)");
  write("b.svg", R"(<svg><rect width="100" height="100" fill="blue"/></svg>)");
  const auto symbols = std::array{library.symbol("a.svg"), library.symbol("b.svg")};
  const auto pictureOf = [](const auto& symbol) -> const desktop::SvgPicture& {
    return dynamic_cast<const desktop::SvgPicture&>(*std::get<0>(symbol->placements.at(0).content));
  };
  desktop::RasterCache cache;
  cache.reset({100, 100});  // room for eight pictures of the whole screen; nine are made
  std::vector<std::weak_ptr<desktop::Raster>> rasters;
  std::vector<desktop::SharedSurface> shown;  // unpacked, as on a screen, so they fill the budget
  for (int scale = 1; scale <= 9; ++scale) {
    const display::Space scaled{display::Matrix::scaling(scale, scale), {}};
    auto raster =
        cache.get(pictureOf(symbols[scale % 2]), scaled, desktop::RasterCache::Urgency::Now);
    raster->finish();
    shown.push_back(raster->pixels());
    rasters.push_back(raster);
  }
  cache.touch(pictureOf(symbols[1]), {display::Matrix::scaling(1, 1), {}});
  cache.trim();
  EXPECT_FALSE(rasters[0].expired());  // the oldest, but expected next
  EXPECT_TRUE(rasters[1].expired());
  EXPECT_FALSE(rasters[8].expired());
}

// While a picture waits for its own raster, the screen is drawn again each frame, until it has it.
TEST_F(Art, AZoomThatBeganOnAStandInEndsOnThePicturesOwnPixels) {
  std::string stripes;
  for (int x = 0; x < 100; ++x)
    stripes += display::numbered("<rect x=\"", x, "\" width=\".5\" height=\"100\"/>");
  load(R"(<rect width="200" height="200" fill="white"/>
    <g data-name="camera" data-labels="near"><g data-frames="1" fill="red">)" +
       stripes + R"svg(</g><g data-frames="near" transform="scale(4)" fill="red">)svg" + stripes +
       "</g></g>");
  draw();
  display::View& camera = at("camera");
  camera.show("near");
  camera.setScale(0.5);
  draw();
  // The painters finish in a moment; the limit only keeps a fault from hanging the test.
  for (int frame = 0; frame < 5000 && renderer.provisional(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    draw();
  }
  desktop::Renderer exact(desktop::Renderer::StandIns::Never);
  desktop::Surface expected = desktop::makeSurface({200, 200});
  exact.draw(stage.root(), {}, expected.get());
  for (int x = 0; x < 100; ++x) EXPECT_EQ(pixel(x, 50), pixelAt(expected.get(), x, 50)) << x;
}

/// Reads every view and writes every picture that `symbol` could ever show.
void visit(const display::Symbol& symbol) {
  for (const display::Placement& placement : symbol.placements) {
    if (const auto* child = std::get_if<display::LazySymbol>(&placement.content))
      visit(*child->get());
    if (const auto* picture = std::get_if<0>(&placement.content)) {
      dynamic_cast<const desktop::SvgPicture&>(**picture).markup();
    }
  }
}

TEST(ShippedArt, EveryReferenceLabelAndParameterResolves) {
  desktop::SvgLibrary library(desktop::dataFolder());
  for (const char* address :
       {"application.svg", "icon.svg", "adverts.svg#consent", "adverts.svg#banner",
        "adverts.svg#rewarded", "adverts.svg#interstitial", "screens/endings.svg#final-ending",
        "play/effects.svg#FruitGet", "play/effects.svg#KeyTurn"}) {
    EXPECT_NO_THROW(visit(*library.symbol(std::string("art/") + address))) << address;
  }
}

}  // namespace
