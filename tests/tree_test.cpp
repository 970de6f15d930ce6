/*
 * Checks how views play, stop and run their handlers, how a place refuses two cases for one
 * button, how the tools find a point to press and fruits that should be gone, and how a screen
 * size is parsed. The view tests load scraps of SVG onto a bare stage, move time with tick() and
 * compare what was logged or reported. The fruit test launches the game and changes its state
 * behind the views' backs.
 */
#include <gmock/gmock.h>

#include "desktop/host.h"
#include "play/place_view.h"
#include "tests/support/art_fixture.h"
#include "tests/support/game_fixture.h"
#include "tools/taken_fruits.h"

namespace {

using display::Event;
using display::View;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tools::Reach;

struct Redraws : ArtFixture {
  std::vector<int> arrivals;
};

TEST_F(Redraws, ShowingTheFrameOnShowLeavesAClipInOrUnderThePlaying) {
  // An oven whose "warm" frame holds a heating clip, and a device that turns through a segment.
  View& top = load(R"(<g data-name="oven_mc" data-labels="warm key">
      <g data-name="heat_mc" data-frames="warm" data-play="once" data-labels="heat:1-9"/></g>
    <g data-name="device_mc" data-labels="input turn:3-8"/>)");
  View& oven = top.child("oven_mc");
  View& device = top.child("device_mc");
  oven.show("warm");
  // Both handlers are in place before the frames they wait for can pass, so `arrivals` holds the
  // order in which the clips got there.
  oven.child("heat_mc").onFrame(9, [&] { arrivals.push_back(9); });
  device.onFrame(3, [&] { arrivals.push_back(3); });
  device.playFrom("turn");

  // Ten ticks are more than the nine-frame clip and the turn from 3 to 8 need, so both have come
  // to rest by the end.
  for (int frame = 0; frame < 10; ++frame) {
    oven.show("warm");  // the view rules, after every event
    device.show(device.frame());
    tick(1);
  }
  EXPECT_EQ(oven.child("heat_mc").frame(), 9);
  EXPECT_EQ(device.frame(), 8);
  // A show() that rewound the clip each round would keep it from ever reaching 9, and one that
  // stopped the device would leave it short of 8.
  EXPECT_THAT(arrivals, ElementsAre(3, 9));

  // Another frame still stops, and so does the same one's stop().
  device.playFrom("turn");
  device.show("input");
  EXPECT_FALSE(device.playing());
  oven.child("heat_mc").playFrom(1);
  oven.child("heat_mc").stop();
  // Showing the parent's frame again must not set a stopped clip going.
  oven.show("warm");
  EXPECT_FALSE(oven.child("heat_mc").playing());
}

/// An owner of handlers.
struct Notes {
  void note(const std::string& what) { log.push_back(what); }
  void first() { note("first"); }
  void second() { note("second"); }

  std::vector<std::string> log;
};

// Being a Notes itself, the fixture can own member handlers, and `other` in the test is a second
// owner of the same type.
struct Handlers : ArtFixture, Notes {
  static void halve(View& target) { target.setAlpha(target.alpha() / 2); }
  static void third(View& target) { target.setAlpha(target.alpha() / 3); }
};

TEST_F(Handlers, TheSameOneTwiceRunsOnceAndDifferentOnesAllRun) {
  View& top = load("");
  Notes other;
  // The second round repeats every registration of the first and must add nothing. The two plain
  // lambdas have the same shape, but each lambda expression has its own type, which keeps them
  // apart.
  for (int round = 0; round < 2; ++round) {
    top.on(Event::Tick, this, &Notes::first);
    top.on(Event::Tick, this, &Notes::second);
    top.on(Event::Tick, &other, &Notes::first);  // another owner
    top.on(Event::Tick, this, [this] { note("plain lambda"); });
    top.on(Event::Tick, this, [this] { note("another plain lambda"); });
    top.on(Event::Tick, this, &halve);
    top.on(Event::Tick, this, &third);
  }
  const auto captured = [this](int k) {
    return [this, k] { note("lambda " + std::to_string(k)); };
  };
  top.on(Event::Tick, this, captured(1));
  // It still writes to this fixture's log, because the lambda captured `this`; `other` is only its
  // owner.
  top.on(Event::Tick, &other, captured(2));  // told apart by its owner
  tick(1);
  EXPECT_THAT(log, ElementsAre("first", "second", "plain lambda", "another plain lambda",
                               "lambda 1", "lambda 2"));
  EXPECT_THAT(other.log, ElementsAre("first"));
  // Halved once and divided by three once, 1 becomes 1/6; a second run of either would leave 1/12
  // or 1/18.
  EXPECT_DOUBLE_EQ(top.alpha(), 1.0 / 6);

  // A newly made lambda with the same owner and captures takes off the earlier one, so no handle
  // has to be kept. The one that `other` owns stays.
  top.off(Event::Tick, this, captured(1));
  top.off(Event::Tick, this, &Notes::first);
  log.clear();
  tick(1);
  EXPECT_THAT(log, ElementsAre("second", "plain lambda", "another plain lambda", "lambda 2"));
}

TEST_F(Handlers, CapturingLambdasOfOneKindForOneOwnerAreRefusedNotDropped) {
  View& top = load(R"(<g data-name="dial_mc"/>)");
  View& dial = top.child("dial_mc");
  // A pointer and a number that fill the lambda are told apart; with padding, they are not.
  for (int round = 0; round < 2; ++round) {
    // Where a long is as wide as a pointer, the lambda has no padding. The second round repeats
    // the same three, hence three entries in the log and not six.
    for (long k = 1; k <= 3; ++k)
      dial.on(Event::Tick, this, [this, k] { note(std::to_string(k)); });
  }
  tick(1);
  EXPECT_THAT(log, ElementsAre("1", "2", "3"));
  // An int beside an 8-byte pointer leaves 4 bytes of padding with no defined value, so two such
  // lambdas can't be compared reliably.
  const auto wire = [&] {
    for (int k = 1; k <= 3; ++k) dial.on(Event::Tick, this, [this, k] { note(std::to_string(k)); });
  };
  EXPECT_THROW(
      try { wire(); } catch (const display::Mismatch& refused) {
        EXPECT_THAT(refused.what(), HasSubstr("top.dial_mc"));
        // Thrown on after its text is checked, so that EXPECT_THROW still sees the type.
        throw;
      },
      display::Mismatch);

  // In a handler the stage reports it, as it does a missing child.
  top.on(Event::Tick, this, wire);
  tick(1);
  EXPECT_THAT(reports, ElementsAre(HasSubstr("can't tell")));
}

/// A place whose constructor states its cases.
struct Cases : play::PlaceView {
  // The cases are stated during construction, so a refusal comes out of the constructor.
  explicit Cases(const std::function<void(Cases&)>& state) { state(*this); }
  void open() {}
  void take() {}
  using PlaceView::onMainCan;
  using PlaceView::onMainDoor;
  using PlaceView::onMainTap;
  using PlaceView::onZoomBook;
  using PlaceView::onZoomTap;
};

TEST(PlaceCases, ASecondCaseForOneButtonIsRefused) {
  // Each entry claims its button twice. The later two do it indirectly: a door "lid" with "open"
  // claims `lid_open_btn`, and can 3 claims `fruit3_btn`.
  const std::vector<std::pair<const char*, std::function<void(Cases&)>>> doubled{
      {"lid_btn",
       [](Cases& place) {
         place.onMainTap("lid_btn", &Cases::open);
         place.onMainTap("lid_btn", &Cases::take);
       }},
      {"lid_open_btn",
       [](Cases& place) {
         place.onMainDoor("lid", play::kHinged, "open");
         place.onMainTap("lid_open_btn", &Cases::take);
       }},
      {"fruit3_btn",
       [](Cases& place) {
         place.onMainTap("fruit3_btn", &Cases::take);
         place.onMainCan(3, &Cases::open);
       }},
  };
  for (const auto& [button, state] : doubled) {
    SCOPED_TRACE(button);
    try {
      Cases place(state);
      ADD_FAILURE() << "not refused";
    } catch (const display::Mismatch& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(button));
    }
  }
  // The same button in the main view and in a close-up are two cases.
  EXPECT_NO_THROW(Cases([](Cases& place) {
    place.onMainTap("lid_btn", &Cases::open);
    place.onZoomTap("lid_btn", &Cases::open);
  }));
}

using Halves = ArtFixture;

TEST_F(Halves, APressOnAHalfTakesThatHalfOfTheWholeHitArea) {
  // A wheel whose first hit shape is its narrow right rim: 0 to 400 wide in all.
  load(R"(<g data-name="wheel_btn"><rect data-hit="" x="350" y="200" width="50" height="100"/>
    <rect data-hit="" x="0" y="200" width="350" height="100"/></g>)");
  const Reach reach(stage);
  const auto left = reach.pointOn("wheel_btn", Reach::Side::Left);
  const auto right = reach.pointOn("wheel_btn", Reach::Side::Right);
  ASSERT_TRUE(left && right);
  // The split is at 200, the middle of both shapes together. The first shape alone has its middle
  // at 375, and a left half taken from it would fail here.
  EXPECT_LT(left->x, 200);
  EXPECT_GE(right->x, 200);
  // The point must also hit the wheel, not just lie on the correct side.
  EXPECT_EQ(&at("wheel_btn"), display::HitAreas(stage.root()).targetAt(*left));
}

struct TakenFruits : GameFixture {
  std::vector<std::string> shown() {
    // Reach is built anew for each call, so it is never older than the changes a test has just
    // made.
    return tools::takenFruitsOnShow(driver->player().room(), Reach(game->stage()));
  }
};

TEST_F(TakenFruits, AreFoundWhereverAViewStillShowsThem) {
  options.cleared = 0;
  launch();
  play("start; go p04_right; tap cold_open_btn");
  EXPECT_THAT(shown(), IsEmpty());

  // Rules that forget to hide what was taken: in the overview, under the place, and a button.
  auto& fruits = driver->player().room().fruit_array;
  // The array counts from 0 and the views from 1, so entries 1 and 3 are fruits 2 and 4. Written
  // directly, they cause no redraw, and the views go on showing both.
  fruits[1] = fruits[3] = 1;
  EXPECT_THAT(shown(), ElementsAre(HasSubstr("stage_mc.main_mc.fruit2_mc"),
                                   HasSubstr("place_mc.main_mc.fruit4_btn")));

  // Hidden anywhere above is hidden.
  view("stage_mc.main_mc.fruit2_mc").parent()->setVisible(false);
  // The fruits' own visibility is left alone; only views above them are hidden.
  view("place_mc.main_mc").setVisible(false);
  EXPECT_THAT(shown(), IsEmpty());
}

TEST(ScreenOption, SaysWhatIsWrongWithASize) {
  EXPECT_EQ(desktop::parseScreen("720x1280"), (display::Size{720, 1280}));
  // 99 and 8193 lie one step outside the accepted range, and "7a0" must not be read as 7.
  const std::vector<std::pair<const char*, const char*>> wrong{
      {"10", "width and the height"},    {"720x", "width and the height"},
      {"x1280", "width and the height"}, {"7a0x1280", "width and the height"},
      {"99x1280", "from 100 to 8192"},   {"720x8193", "from 100 to 8192"},
  };
  for (const auto& [text, why] : wrong) {
    try {
      desktop::parseScreen(text);
      ADD_FAILURE() << text << " was taken";
    } catch (const std::invalid_argument& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(std::string("--screen ") + text + ": ")) << text;
      EXPECT_THAT(refused.what(), HasSubstr(why)) << text;
    }
  }
}

}  // namespace
