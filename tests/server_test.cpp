/*
 * Plays the game against a loopback HTTP server to check what the start-up settings and the header
 * page make of good, bad and late replies. A test sets its routes and options, launches, and then
 * reads the outcome from the view tree, from the requests the server logged or from the links the
 * game opened. Replies arrive from another thread, so steps that depend on them go through
 * waitFor, while steps that depend on the game's clock count ticks at 24 to the second.
 */
#include <limits>

#include "tests/support/game_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/pixels.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kList = "/app/setting/app_icon_list_android.php";
constexpr const char* kPage = "/app/quill_haven/header_android.php";

struct WithServer : GameFixture {
  // The server member is already listening when this body runs, so its port is known. The address
  // must be in the options before launch builds a game from them.
  WithServer() { options.server = server.url(); }

  void launchToStartup() {
    launch();
    play("tick 51 => screen=startup");
  }

  void finishStartup() {
    // This waits in real time, since ticking alone would not bring the replies in.
    waitFor([&] { return view("startup_mc").playing(); });
    play("until title_mc.play_btn");
  }

  void launchWith(const std::string& settings) {
    server.serve(kList, "<list>" + settings + "</list>");
    launchToStartup();
    finishStartup();
  }

  /// Settings that name the icons "1.png"... and link each to "https://example.org/1"...
  std::string apps(int count) {
    // The base ends in a slash, so the name "3.png" leads to the route "/3.png" set below.
    std::string xml = "<icon_image_url>" + server.url() + "/</icon_image_url>";
    for (int k = 1; k <= count; ++k) {
      // Icon k is painted in colour k, which lets a pixel tell which icon was drawn.
      server.serve(display::numbered("/", k, ".png"), pngOf(16, 16, k));
      xml += display::numbered("<icon_list image='", k, ".png'>") +
             display::numbered("https://example.org/", k, "</icon_list>");
    }
    return xml;
  }

  std::vector<std::string> iconCodes() {
    std::vector<std::string> codes;
    for (const app::OtherApp& app : content().icon_info_array) codes.push_back(app.image_code);
    return codes;
  }

  // Returns the queries in the order the requests came. A logged request for the page must hold a
  // '?', as substr throws when find returns npos.
  std::vector<std::string> pageRequests() {
    std::vector<std::string> queries;
    for (const std::string& request : server.requests()) {
      if (request.find(kPage) != std::string::npos)
        queries.push_back(request.substr(request.find('?')));
    }
    return queries;
  }

  void waitForHeader(const char* label) {
    waitFor([&] { return view("view_mc").label() == label; });
  }

  LoopbackServer server;
};

using Startup = WithServer;

TEST_F(Startup, ReadsTheSettingsAndShowsTheFirstEightApps) {
  launchWith(apps(10) + "<sns_twitter_url> https://example.org/new </sns_twitter_url>");
  EXPECT_THAT(server.requests().front(),
              MatchesRegex(std::string("POST ") + kList +
                           "\\?r=[0-9]{13} application_id=" + options.settings.application_id));
  EXPECT_EQ(iconCodes().size(), 8U);
  EXPECT_THAT(linksFrom("twitter_btn"), ElementsAre("https://example.org/new"));
  // The reply names no Instagram address, so the one in the game's own settings still holds.
  EXPECT_THAT(linksFrom("instagram_btn"), ElementsAre(options.settings.instagram_url));
  EXPECT_THAT(linksFrom("apps_mc.app7_btn"), ElementsAre("https://example.org/7"));

  play("tap open_btn");
  EXPECT_THAT(linksFrom("option_mc.app8_btn"), ElementsAre("https://example.org/8"));
  for (const auto& [k, side] : {std::pair(1, 72.0), std::pair(8, 48.0)}) {
    const display::Rect icon =
        view(display::numbered("option_mc.app", k, "_btn.icon_mc")).boundsIn(level());
    EXPECT_EQ(icon.width, side);
    // The level's origin is drawn 200 pixels down the surface, hence the shift. Icon 8 must show
    // 0xff000008.
    EXPECT_EQ(pixelAt(game->draw(), icon.centre().x, icon.centre().y + 200), 0xff000000 + k);
  }
}

TEST_F(Startup, DropsTheAppsWhoseIconsFail) {
  const std::string settings = apps(4) + "<icon_list>https://example.org/no-image</icon_list>";
  // These replace routes that apps has just set, so they must follow it. Icon 2 arrives but cannot
  // be decoded, and icon 4 fails by its status. The survivors close up: icon 3 takes the second
  // button and the third stays hidden.
  server.serve("/2.png", "not a picture");
  server.serve("/4.png", "", 500);
  launchWith(settings);
  EXPECT_THAT(iconCodes(), ElementsAre("icon1", "icon3"));
  play("=> apps_mc.app2_btn=shown apps_mc.app3_btn=hidden apps_mc.new_mc=shown");
}

TEST_F(Startup, TakesTheRotationTimeInWholeSecondsAndSaturates) {
  // The time is kept in frames, 24 to the second, so the largest whole second is 2147483647 / 24 =
  // 89478485, which gives 2147483640 frames and still fits an int.
  const std::pair<std::string, int> kCases[] = {
      {"300", 300},
      {"90.9", 90},
      {"", 0},
      {"soon", 0},
      {"nan", 0},
      {"-5", 0},
      {"99999999999", std::numeric_limits<int>::max() / 24}};
  for (const auto& [text, seconds] : kCases) {
    launchWith("<header_rotation_time>" + text + "</header_rotation_time>");
    EXPECT_EQ(level().header().header_rotation_time, seconds * 24) << text;
  }
}

TEST_F(Startup, ABadReplyChangesNothing) {
  const std::string good = "<list><header_rotation_time>7</header_rotation_time></list>";
  // In turn: a good body with an error status, one cut inside a closing tag, two roots, stray
  // bytes, nothing, and a good list followed by three million spaces. If one were accepted, the
  // time would be 7 * 24 = 168 and not the default 2880.
  const std::pair<std::string, int> kCases[] = {
      {good, 500},        {good.substr(0, 50), 200},
      {good + good, 200}, {"\x01\xff rubbish", 200},
      {"", 200},          {good + std::string(3'000'000, ' '), 200}};
  for (const auto& [body, status] : kCases) {
    server.serve(kList, body, status);
    launchToStartup();
    finishStartup();
    EXPECT_EQ(level().header().header_rotation_time, 120 * 24);
    play("=> apps_mc.new_mc=hidden");
  }
}

TEST_F(Startup, GivesUpOnThe361stFrameWithTheIconsThatHaveArrived) {
  server.serve(kList, "<list>" + apps(2) + "</list>");
  server.hang("/1.png");
  options.adverts = &scripted;
  launchToStartup();
  // Icon 1 never answers at this point, so the frames counted below run with one of the two icons
  // still outstanding.
  waitFor([&] { return content().icon_loader.size() == 1; });
  play("tick 360");
  EXPECT_EQ(scripted.updates, 0);
  play("tick 1");
  EXPECT_EQ(scripted.updates, 1);

  // This releases the hung request. The late picture must neither join the list nor set off a
  // second advert update.
  server.serve("/1.png", pngOf(1, 1, 0));
  play("wait 50; tick 18 => screen=startup; tick 1 => screen=in_title");
  EXPECT_THAT(iconCodes(), ElementsAre("icon2"));
  EXPECT_EQ(scripted.updates, 1);
}

TEST_F(Startup, AddressesFromTheServerAreChecked) {
  server.serve("/ok.png", pngOf(1, 1, 0));
  const std::string icon = "<icon_list image='" + server.url() + "/ok.png'>";
  // The first entry has a good picture and a refused link, so it keeps its place but opens
  // nothing. The third has a refused picture and is dropped, which leaves two.
  launchWith("<sns_twitter_url>file:///etc/passwd</sns_twitter_url>" + icon +
             "ssh://host</icon_list>" + icon +
             "market://details?id=a</icon_list><icon_list "
             "image='file:///etc/passwd'>http://a</icon_list>");
  EXPECT_THAT(linksFrom("twitter_btn"), IsEmpty());
  EXPECT_THAT(linksFrom("app1_btn"), IsEmpty());
  EXPECT_THAT(linksFrom("app2_btn"), ElementsAre("market://details?id=a"));
  EXPECT_EQ(iconCodes().size(), 2U);
}

using Header = WithServer;

TEST_F(Header, DrawsThePageAndHandsItsLinksToTheBrowser) {
  server.serve("/app/quill_haven/red.png", pngOf(100, 100, 0xff0000));
  server.serve("/page.css",
               "body { margin: 0; background: #00ff00 } a { position: absolute; top: 0 }");
  server.serve(kPage, R"(<link rel="stylesheet" href="/page.css">
    <a style="left: 0" href="/sale?x=1"><img src="red.png"></a>
    <a style="left: 200px" href="file:///etc/passwd"><img src="red.png"></a>
    <a style="left: 400px; font-size: 90px; color: #0000ff" href="?again">HH</a>)");
  launchWith("");
  waitForHeader("webview");
  EXPECT_THAT(pageRequests(), ElementsAre("?r=27&c=1&v=full"));
  EXPECT_EQ(pixelAt(game->draw(), 50, 60), 0xffff0000);
  EXPECT_EQ(pixelAt(game->draw(), 150, 190), 0xff00ff00);
  // Row 70 crosses the large letters. Their exact shape depends on the font, so one pure blue
  // pixel anywhere in the row is enough.
  EXPECT_THAT(pixelsOf(game->draw()).subspan(70 * 720, 720), Contains(0xff0000ff));

  // Level y -130 is row 70 of the drawing. The taps hit the sale link, bare page, the file link
  // and "?again". Only the first reaches the browser; the last is loaded in the header itself.
  for (const double x : {50, 150, 250, 440}) driver->player().tap(display::Point{x, -130});
  EXPECT_THAT(game->opened, ElementsAre(server.url() + "/sale?x=1"));
  waitFor([&] { return pageRequests().back() == "?again"; });
}

TEST_F(Header, ShowsItsOwnStripAfterAnErrorUntilTheRotationBringsThePage) {
  launchWith("<header_rotation_time>60</header_rotation_time>");
  waitForHeader("error");
  server.serve(kPage, "Hello");
  // 60 seconds * 24 frames = 1440 ticks, exactly one rotation. The error before it came from the
  // 404 of a path with no route.
  play("tick 1440");
  waitForHeader("webview");
  EXPECT_THAT(pageRequests(), ElementsAre("?r=27&c=1&v=full", "?r=27&c=2&v=full"));
}

TEST_F(Header, DoesNotRotateUnderAMinuteAndReloadsAfterAFullScreenAdvert) {
  options.house_adverts = true;
  options.screen = {720, 1600};
  server.serve(kPage, "Hello");
  launchWith("<header_rotation_time>59</header_rotation_time>");
  waitForHeader("webview");
  EXPECT_EQ(view("page_mc").boundsIn(level()), (display::Rect{0, 0, 720, 312}));

  // At 59 seconds a rotation would fall due every 1416 ticks, so 3000 ticks would show up as extra
  // requests. The second request comes from closing the advert.
  play("tick 3000; tap rooms_btn; tap back_btn; tick 48 => web_view_mc=hidden");
  play("tap ad_close_btn => web_view_mc=shown view_mc=1");
  waitForHeader("webview");
  EXPECT_THAT(pageRequests(), ElementsAre("?r=27&c=1&v=long", "?r=27&c=2&v=long"));
}

TEST_F(Header, RefusesAPageTooDeepToLayOut) {
  std::string page;
  while (page.size() < 60'000) page += "<b>";
  // The tags are three characters each and never closed, which nests about 20,000 elements.
  server.serve(kPage, page);
  launchWith("");
  waitForHeader("error");
}

TEST_F(Header, LoadsNothingOnASquatScreen) {
  options.screen = {768, 1024};
  launchWith("<header_rotation_time>60</header_rotation_time>");
  // 1500 ticks go past the 1440 at which a rotation would be due, so neither the launch nor the
  // clock may ask for the page.
  play("tick 1500; wait 50 => header_mc=hidden");
  EXPECT_THAT(pageRequests(), IsEmpty());
}

}  // namespace
