/*
 * Loads small SVG trees written inline, drives them by showing frames, ticking and moving the
 * pointer, and checks how the views respond. Tree holds the shared state: handlers append names to
 * its log as they run, so an expected list fixes both which handlers ran and in what order. Probe
 * hands a view's set-up to a function, which makes the order of set-ups visible in that same log.
 * The pacer test at the end needs no tree and moves its own clock by hand.
 */
#include <gmock/gmock.h>

#include "desktop/frame_pacer.h"
#include "tests/support/art_fixture.h"

namespace {

using display::Event;
using display::View;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Tree : ArtFixture {
  void note(View& target) { log.push_back(target.name()); }
  void noteAgain() { log.push_back("again"); }
  // Emptying the log while reading it makes the next expectation cover only what happened since.
  // Comparing log directly leaves the entries in place.
  std::vector<std::string> drain() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

/// Runs a function as its set-up.
struct Probe : View {
  explicit Probe(std::function<void(View&)> function) : set_up(std::move(function)) {}
  void setUp() override { set_up(*this); }
  std::function<void(View&)> set_up;
};

TEST_F(Tree, AChildOnBothFramesKeepsItsStateAndAnAbsentOneIsMadeAnew) {
  View& top = load(R"(<g data-labels="b c">
    <g data-name="kept" data-labels="x"><rect data-hit="" width="9" height="9"/></g>
    <g data-name="lost" data-frames="1 c" data-labels="x"/></g>)");
  for (const char* name : {"kept", "lost"}) {
    at(name).show("x");
    at(name).setAlpha(0.5);
    at(name).on(Event::Removed, this, &Tree::note);
  }
  // Removed and Tap both log through note, so a lone "kept" after the tap also shows that this
  // view was not removed between b and c.
  at("kept").on(Event::Tap, this, &Tree::note);

  top.show("b");
  EXPECT_THAT(drain(), ElementsAre("lost"));
  top.show("c");
  tap(5, 5);
  EXPECT_THAT(drain(), ElementsAre("kept"));
  EXPECT_EQ(at("kept").label(), "x");
  EXPECT_EQ(at("kept").alpha(), 0.5);
  EXPECT_EQ(at("lost").label(), "");
  EXPECT_EQ(at("lost").alpha(), 1);
}

TEST_F(Tree, AJumpSetsParentsUpBeforeChildrenAndOnlyOnce) {
  stage.classes().bind<Probe>("probe", [this](View& view) { note(view); });
  stage.classes().bind<Probe>("mover", [this](View& view) {
    view.child("middle").show(2);  // before the child's own set-up
    note(view);
  });
  View& top = load(R"(<defs><g id="probe"/></defs>
    <g id="mover" data-name="outer" data-frames="2"><g data-name="middle">
      <use data-name="first" data-frames="1" href="#probe"/>
      <use data-name="second" data-frames="2" href="#probe"/></g></g>)");
  top.show(2);
  // "first" stands on frame 1 of middle, which mover's set-up leaves before middle's children are
  // set up, so its probe never logs.
  EXPECT_THAT(drain(), ElementsAre("outer", "second"));
  top.show(2);
  EXPECT_THAT(drain(), IsEmpty());
}

TEST_F(Tree, AnimationsEndWithTheirLabelAndScriptsMaySteerThem) {
  View& top = load(R"(<g data-labels="left:2-4 right:5-9 rest"/>)");
  top.playFrom("left");
  tick(10);
  EXPECT_EQ(top.frame(), 4);

  top.onFrame(7, [&] {
    note(top);
    top.show(1);
  });
  top.playFrom("right");
  tick(1);
  // The label starts at frame 5, so the view goes 5, 6, 5, 6. Without the restart the second tick
  // would reach frame 7 and log.
  top.playFrom("right");  // restarted while it plays
  tick(1);
  EXPECT_THAT(log, IsEmpty());
  // The first of these ticks reaches frame 7, where the callback shows frame 1. The other four
  // leave it there, so show also ends the playing.
  tick(5);
  EXPECT_THAT(log, ElementsAre("top"));
  EXPECT_EQ(top.frame(), 1);
}

TEST_F(Tree, NothingMovesAtFrameRateZero) {
  View& top = load(R"(<g data-play="loop" data-frames="1-3"><g data-name="a"/></g>)");
  top.on(Event::Tick, this, &Tree::note);
  stage.setFrameRate(0);
  tick(2);
  stage.setFrameRate(24);
  tick(4);
  // The four ticks at rate 24 give frames 2, 3, 1, 2. The two at rate zero neither move the view
  // nor raise Tick, hence four log entries and not six.
  EXPECT_EQ(top.frame(), 2);  // round the loop once
  EXPECT_EQ(log.size(), 4U);
}

TEST_F(Tree, AHandlerMayDiscardItsOwnViewWhichLivesUntilTheEventIsOver) {
  View& top = load(R"(<g data-labels="gone"><g data-name="room" data-frames="1">
    <rect data-hit="door_btn" width="9" height="9"/></g></g>)");
  View& door = at("door_btn");
  door.on(Event::Tap, this, [&] {
    // Leaving frame 1 takes room, and the door in it, out of the tree while the door's own handler
    // is running. The reference must still work for path() below. The remaining handlers on door
    // and room are skipped, but top is still in the tree and hears the tap with the door as its
    // target.
    top.show("gone");
    log.push_back(door.path());
  });
  door.on(Event::Tap, this, &Tree::noteAgain);
  at("room").on(Event::Tap, this, &Tree::noteAgain);
  top.on(Event::Tap, this, &Tree::note);
  tap(5, 5);
  EXPECT_THAT(log, ElementsAre("top.room.door_btn", "door_btn"));
}

TEST_F(Tree, TheSameHandlerIsAttachedOnce) {
  View& top = load("");
  for (int i = 0; i < 2; ++i) {
    top.on(Event::Tick, this, &Tree::note);
    // A different method of the same owner is a handler of its own, so one tick logs "top" and
    // "again" once each, and off below detaches just the first.
    top.on(Event::Tick, this, &Tree::noteAgain);
  }
  tick(1);
  top.off(Event::Tick, this, &Tree::note);
  tick(1);
  EXPECT_THAT(log, ElementsAre("top", "again", "again"));
}

TEST_F(Tree, AMissingChildOrLabelIsReportedAndEndsOnlyItsHandler) {
  View& top = load(R"(<g data-name="a"><g data-name="deep"/></g>)");
  top.on(Event::Tick, this, [&] { note(top.child("deep")); });  // names are per parent
  top.on(Event::Tick, this, [&] { top.show("nowhere"); });
  top.on(Event::Tick, this, &Tree::noteAgain);
  tick(1);
  EXPECT_THAT(reports,
              ElementsAre(HasSubstr("top has no child \"deep\""), HasSubstr("\"nowhere\"")));
  EXPECT_THAT(log, ElementsAre("again"));
}

using Pointer = Tree;

TEST_F(Pointer, OnlyVisibleHitShapesTakeItAndASingleTargetSpeaksForItsChildren) {
  load(R"(<rect data-hit="floor" width="100" height="100"/>
    <g data-name="group"><circle data-hit="disc" cx="50" cy="50" r="40"/></g>
    <rect width="100" height="100" fill="red"/>)")
      .on(Event::Tap, this, &Tree::note);
  // The red rectangle is drawn last but has no data-hit, so the tap goes through it to the disc.
  tap(50, 50);
  // The disc's bounds start at 10, but this point is about 51 from its centre, beyond the radius
  // of 40.
  tap(14, 14);  // within the disc's bounds, outside the disc
  at("disc").setAlpha(0);
  tap(50, 50);
  at("group").makeSingleTarget();
  tap(50, 50);
  at("group").setVisible(false);
  tap(50, 50);
  EXPECT_THAT(log, ElementsAre("disc", "floor", "disc", "group", "floor"));
}

TEST_F(Pointer, ATapNeedsPressAndReleaseOnOneViewAndSlidingOffRollsOut) {
  View& top = load(R"(<rect data-hit="under" width="200" height="50"/>
    <rect data-hit="over" data-frames="1" width="100" height="50"/><g data-labels="bare"/>)");
  top.on(Event::Tap, this, [this](View& target) { log.push_back("tap " + target.name()); });
  top.on(Event::RollOut, this, [this](View& target) { log.push_back("out " + target.name()); });

  stage.movePointer({50, 10});
  stage.press();
  stage.movePointer({150, 10});
  stage.release();
  EXPECT_THAT(drain(), ElementsAre("out over"));

  // The pointer comes back from 150 to 50, which rolls out of "under". The press then removes
  // "over", so the release finds "under" and makes no tap, and the removed view reports no
  // roll-out.
  top.on(Event::Press, this, [&] { top.show("bare"); });
  tap(50, 10);  // the release lands on what the press uncovered
  EXPECT_THAT(drain(), ElementsAre("out under"));
}

TEST_F(Pointer, FollowsCamerasTweensAndPoses) {
  View& top = load(R"(<svg width="200" height="200" viewBox="50 50 100 100">
    <rect data-hit="a_btn" x="60" y="60" width="200" height="10" data-tween="1; 3 y=40"/></svg>)");
  top.show(2);
  top.setPosition({100, 0});
  stage.movePointer({130, 70});
  EXPECT_EQ(stage.targetAt({130, 70}), &at("a_btn"));
  EXPECT_TRUE(stage.pointerOverButton());
  // Less the position, the pointer is at 30, 70. The camera doubles sizes and starts at 50, 50,
  // which gives 65, 85. Halfway through the tween the button is 20 lower, so in its own
  // coordinates y is 65.
  EXPECT_EQ(at("a_btn").pointer(), (display::Point{65, 65}));
  EXPECT_EQ(stage.targetAt({310, 70}), nullptr);  // cut off by the camera
}

TEST(FramePacer, KeepsTimeWithoutDriftAndDoesNotMakeUpALongPause) {
  using namespace std::chrono_literals;
  desktop::FramePacer::Time now{};
  desktop::FramePacer pacer(now);
  int frames = 0;
  // Steps of 60 ms add up to exactly one hour, while a frame at 24 per second lasts no whole
  // number of milliseconds. Any rounding per step would show in the total.
  for (int i = 0; i < 60'000; ++i) frames += pacer.take(now += 60ms);
  EXPECT_EQ(frames, 24 * 3600);
  // The long pause yields a single frame and leaves no debt, so 1 ms later nothing is due.
  EXPECT_EQ(pacer.take(now += 1h), 1);
  EXPECT_EQ(pacer.take(now += 1ms), 0);
}

}  // namespace
