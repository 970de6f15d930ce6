/*
 * Checks the controls that places are built from: holds, halves, object clips, the four-mark lock,
 * device turns and books. The first tests drive them on a bare stage with the pointer and ticks.
 * The Kit tests lay a small SVG place, TestPlace, over room 1 and drive it with play scripts, so
 * that room items, sounds and the place's own callbacks take part. Classes are bound to SVG ids
 * before the views are made, since that is when a view gets its class.
 */
#include <filesystem>
#include <fstream>

#include "play/code_widget.h"
#include "play/device_turn.h"
#include "play/hold_control.h"
#include "play/object_clip.h"
#include "play/room_body.h"
#include "tests/support/art_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

using display::Event;
using display::View;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds and halves, on a bare stage.

struct Holds : ArtFixture {
  void pressed(View& button) { log.push_back("press " + button.name()); }
  // The result says whether the press begins a hold. After false there is nothing to end, so
  // `lifted` isn't called.
  bool pressedIfLow(View& button) {
    pressed(button);
    return button.name() == "low_btn";
  }
  /// A press that shows another frame, as a pose or a lever would.
  void pressedAndTurned(View& button) {
    pressed(button);
    at("pad").show("pressed");
  }
  void lifted(View& button) { log.push_back("out " + button.name()); }
  // Empties the log as it reads it, so each check sees only what happened since the one before.
  std::vector<std::string> drain() { return std::exchange(log, {}); }

  /// Two buttons of one control: `high_btn` lies over `low_btn` until a press shows "pressed",
  /// and `side_btn` beside them.
  void loadPad() {
    load(R"(<g data-name="pad" data-labels="pressed">
      <rect data-hit="low_btn" width="100" height="100"/>
      <rect data-hit="high_btn" data-frames="1" width="100" height="100"/>
      <rect data-hit="side_btn" x="200" width="100" height="100"/></g>)");
  }

  void wireAll(play::HoldControl& control) {
    for (const char* button : {"low_btn", "high_btn", "side_btn"}) {
      // Looks the views up by name each time, so a second call wires the same views again, as a
      // redraw does.
      for (View* view : tools::findAll(stage.root(), button)) control.wire(*view);
    }
  }

  std::vector<std::string> log;
};

TEST_F(Holds, AReleaseOrASlideOffEndsAHoldOnceAndOnlyOnTheButtonThatWasPressed) {
  loadPad();
  play::HoldControl control{this, &Holds::pressed, &Holds::lifted};
  wireAll(control);
  wireAll(control);  // wired again on a redraw: still one handler each

  stage.movePointer({50, 50});
  stage.press();
  EXPECT_TRUE(control.held());
  stage.movePointer({250, 50});  // off, and onto another of its buttons
  stage.release();
  stage.movePointer({50, 50});
  // The slide and the release together give a single "out", for the button that was pressed;
  // `side_btn`, where the release fell, gets nothing.
  EXPECT_THAT(drain(), ElementsAre("press high_btn", "out high_btn"));
  EXPECT_FALSE(control.held());

  // Pressed elsewhere and lifted on a button: that button was never held.
  stage.movePointer({500, 500});
  stage.press();
  stage.movePointer({250, 50});
  stage.release();
  EXPECT_THAT(drain(), IsEmpty());
}

TEST_F(Holds, APressThatTakesItsButtonAwayDoesNotEndOnTheButtonItUncovers) {
  loadPad();
  play::HoldControl control{this, &Holds::pressedAndTurned, &Holds::lifted};
  wireAll(control);

  stage.movePointer({50, 50});
  stage.press();
  // By now `high_btn` is gone and the pointer is over `low_btn`, which was never pressed, so no
  // "out" is logged and the hold stays open.
  stage.release();
  EXPECT_THAT(drain(), ElementsAre("press high_btn"));
  EXPECT_TRUE(control.held());

  // A new wiring lets go of the lost hold, and the uncovered button holds for itself.
  wireAll(control);
  tap(50, 50);
  EXPECT_THAT(drain(), ElementsAre("press low_btn", "out low_btn"));
}

TEST_F(Holds, APressMaySayThatItHoldsNothing) {
  loadPad();
  play::HoldControl control{this, &Holds::pressedIfLow, &Holds::lifted};
  wireAll(control);
  tap(250, 50);
  EXPECT_THAT(drain(), ElementsAre("press side_btn"));
  // Uncovers `low_btn`, whose press returns true, so this time the lift is logged as well.
  at("pad").show("pressed");
  wireAll(control);
  tap(50, 50);
  EXPECT_THAT(drain(), ElementsAre("press low_btn", "out low_btn"));
}

TEST_F(Holds, AHalfIsMeasuredOnTheWholeViewInItsOwnCoordinates) {
  // Stage x from 100 to 500, split at 300; the button lies in the left half.
  load(R"svg(<g data-name="seesaw" transform="translate(100 0) scale(2)">
    <rect data-hit="" width="200" height="100"/>
    <rect data-hit="end_btn" x="50" width="40" height="40"/></g>)svg");
  const struct {
    double x;
    play::Half half;
  } cases[] = {{101, play::Half::Left},
               {299, play::Half::Left},
               {301, play::Half::Right},
               {499, play::Half::Right},
               {190, play::Half::Left}};  // the right of the button is still the view's left
  for (const auto& point : cases) {
    // Stage 299 is (299 - 100) / 2 = 99.5 in the view's own coordinates, just left of its middle
    // at 100; 301 is 100.5, just right of it.
    stage.movePointer({point.x, 10});
    EXPECT_EQ(play::pointerHalf(at("seesaw")), point.half) << point.x;
  }
}

// Clips, on a bare stage.

struct Clips : ArtFixture {};

struct ClipOwner : View {
  void finished() { ++calls; }
  int calls = 0;
};

TEST_F(Clips, CallBackAtTheEndOfEachOfItsSegmentsAndReportsAMissingOne) {
  stage.classes().bind<ClipOwner>("owner");
  // The class is given the owner's method to call and the labels of the segments whose ends call
  // it. "bare" is promised an "L" that its art lacks.
  stage.classes().bind<play::ObjectClip<ClipOwner>>("clip", &ClipOwner::finished, "L", "R");
  stage.classes().bind<play::ObjectClip<ClipOwner>>("bare", &ClipOwner::finished, "L");
  load(R"(<defs><g id="clip" data-labels="rest:1 L:2-3 R:4-6"/><g id="bare"/></defs>
    <g id="owner" data-name="owner_mc">
      <use data-name="clip_mc" href="#clip"/><use data-name="bare_mc" href="#bare"/></g>)");
  auto& owner = dynamic_cast<ClipOwner&>(at("owner_mc"));
  View& clip = at("clip_mc");

  // L covers frames 2 and 3: playing starts on 2, and one tick reaches the end.
  clip.playFrom("L");
  tick(1);
  EXPECT_EQ(owner.calls, 1);
  clip.playFrom("R");
  // R covers 4 to 6, so one tick gets only to 5 and the count must not move yet.
  tick(1);
  EXPECT_EQ(owner.calls, 1);
  // One more tick would do; the other four show that a clip at rest on its last frame doesn't call
  // again.
  tick(5);
  EXPECT_EQ(owner.calls, 2);
  EXPECT_EQ(clip.frame(), 6);
  // Jumping to a frame outside the segments is not the end of one.
  clip.show("rest");
  EXPECT_EQ(owner.calls, 2);
  // The missing label is reported, not thrown, and the good clip beside it has worked all the
  // same.
  ASSERT_EQ(reports.size(), 1);
  EXPECT_THAT(reports[0], testing::HasSubstr("bare_mc has no label \"L\""));
}

// The kit in a real room: a place of a few lines of art, laid over room 1.

constexpr const char* kTestPlace = R"(<svg><defs>
  <g id="test-place" data-labels="main:1 frog turn rest book">
    <rect data-hit="prev_btn" x="600" y="900" width="100" height="100"/>
    <g data-name="main_mc" data-frames="main">
      <rect data-hit="frog_btn" x="0" y="0" width="300" height="300"/>
      <rect data-hit="turn_btn" x="400" y="0" width="300" height="300"/>
      <rect data-hit="rest_btn" x="0" y="400" width="300" height="300"/>
      <rect data-hit="book_btn" x="400" y="400" width="300" height="300"/>
      <g data-name="lever_btn" data-labels="up"><rect data-hit="" x="0" y="800" width="300" height="100"/></g>
    </g>
    <g data-name="zoom_mc" data-frames="frog">
      <use data-name="input_mc" data-hidden="" href="art/play/code_widgets.svg#marks"/>
      <rect data-hit="frog_input_btn" x="0" y="800" width="300" height="100"/>
    </g>
    <g id="test-clip" data-name="zoom_mc" data-frames="turn rest" data-labels="input:1 L:5-8 R:9-12">
      <rect data-hit="turn_L_btn" x="0" width="300" height="300"/>
      <rect data-hit="turn_R_btn" x="400" width="300" height="300"/>
    </g>
    <g data-name="zoom_mc" data-frames="book" data-labels="p1 p2 p3 mop">
      <rect data-hit="book_open_btn" data-frames="1" width="300" height="300"/>
      <rect data-hit="book_p2_btn" data-frames="!1" width="300" height="300"/>
      <rect data-hit="book_p3_btn" data-frames="!1" x="400" width="300" height="300"/>
      <rect data-hit="book_close2_btn" data-frames="!1" y="400" width="300" height="300"/>
    </g>
  </g></defs></svg>)";

// Serves all the Kit tests: each button of its main view opens one close-up, and each close-up
// exercises one control.
struct TestPlace : play::PlaceView, play::Mark4Lock {
  TestPlace() {
    // Counts presses from 0 while the mark frames count from 1, so this code shows as marks 2, 5,
    // 3 and 4.
    mark4_pass_array = {1, 4, 2, 3};
    onMainTap("frog_btn", &TestPlace::moveFrogSet);
    onMainTap("turn_btn", &TestPlace::moveTurnSet);
    onMainTap("rest_btn", &TestPlace::moveRestSet);
    onMainTap("book_btn", &TestPlace::moveBookSet);
    onZoomTap("frog_input_btn", &TestPlace::frogInputViewCheck);
    onZoomTap("turn_L_btn", &TestPlace::turnStartCheck);
    onZoomTap("turn_R_btn", &TestPlace::turnStartCheck);
    // One case covers the whole book; its opening, page and closing buttons all come from the name
    // "book", and the rule is given the page to show.
    onZoomBook("book", &TestPlace::viewBookCheck);
  }

  // Copies the lock as it stands at the moment of the call, to prove that it was set beforehand.
  void inputMark4ClearCheck() override { lock_at_callback = mark4_pass_lock; }

  void turnFinishCheck() {
    // Must use the same DeviceTurn that started the turn. turn() picks it by the open close-up,
    // and the way out is hidden while the device moves.
    turn().finish(*this, zoom());
    ++turns_finished;
  }

  void moveFrogSet() { systemZoomPlaceMoveSet("frog_btn"); }
  void frogInputViewCheck() { zoom("input_mc").setVisible(true); }

  void moveTurnSet() { systemZoomPlaceMoveSet("turn_btn"); }
  void moveRestSet() { systemZoomPlaceMoveSet("rest_btn"); }
  // Two ways to end a turn: kBack returns to "input", while the empty one stays on the segment's
  // last frame. Both are static, so the returned reference stays good.
  const play::DeviceTurn& turn() const {
    static constexpr play::DeviceTurn kBack{
        .rest = "input", .hidden = {"turn_L_btn", "turn_R_btn"}, .sound = "se_handle01"};
    static constexpr play::DeviceTurn kAddingUp{};
    return zoom_place_code == "turn" ? kBack : kAddingUp;
  }
  void turnStartCheck(View& button) {
    turn().start(*this, zoom(), button.name() == "turn_L_btn" ? "L" : "R");
  }

  void moveBookSet() { systemZoomPlaceMoveSet("book_btn"); }
  void viewBookCheck(std::string_view page) {
    // Page 2 has a second look, "mop", shown until the player has the mop; the other pages go
    // through unchanged.
    zoom().show(page == "p2" && !room().checkerGetItem("mop01") ? "mop" : page);
  }

  // Runs with the view rules, so the lever is wired repeatedly; HoldControl keeps one handler for
  // each button.
  void viewMainPlaceCheck() override { lever.wire(main("lever_btn")); }
  void leverPress() { main("lever_btn").show("up"); }
  void leverOut() { main("lever_btn").show(1); }
  play::HoldControl lever{this,
                          &TestPlace::leverPress,
                          &TestPlace::leverOut,
                          {.tool = "mop01", .release_sound = "se_button01"}};

  // Empty means that the lock never called, which differs from false, a call made too early.
  std::optional<bool> lock_at_callback;
  int turns_finished = 0;
};

struct Kit : GameFixture {
  /// Room 1 with the test place over one of its own.
  TestPlace& enterPlace() {
    launch();
    play("start; go p02_left");
    // The test place refers to "art/play/code_widgets.svg", which is looked up under the temporary
    // folder, so the real art is linked into it.
    std::filesystem::create_directory_symlink(desktop::dataFolder() / "art", art.path() / "art");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // library reads it.
    std::ofstream(art.path() / "place.svg") << kTestPlace;
    game->stage().classes().bind<TestPlace>("test-place");
    game->stage().classes().bind<play::ObjectClip<TestPlace>>(
        "test-clip", &TestPlace::turnFinishCheck, "L", "R");
    View& scene = game->room()->child("stage_mc");
    // Added to the scene under its own name, which lets scripts tell "test_mc.prev_btn" from the
    // button of the room's own place.
    View& place = scene.add(library.symbol("place.svg#test-place"), "test_mc");
    // Drops the sounds of getting here, so the first "silent" or named sound in a script is about
    // the test's own steps.
    game->audio.effects.clear();
    return dynamic_cast<TestPlace&>(place);
  }

  // Kit's members are destroyed before those of its base, so without this the library would go
  // while the game still held its views.
  void TearDown() override {
    driver.reset();
    game.reset();  // before the library that its views were read from
  }

  // Declared before the library, which is built from its path and must be destroyed first.
  tools::TemporaryFolder art;
  desktop::SvgLibrary library{art.path()};
};

TEST_F(Kit, TheMarkWidgetStepsEachMarkAloneAndSilentlyAndKeepsItsEntry) {
  TestPlace& place = enterPlace();
  // A mark has five states: three presses take m2 from 1 to 4, and two more go past 5 and back to
  // 1. Neither closing the widget nor leaving the close-up clears the entry.
  play(R"(tap frog_btn; tap frog_input_btn => input_mc=shown m1_btn.mark_mc=1
          tap input_mc.m2_btn x3 => silent m2_btn.mark_mc=4 m1_btn.mark_mc=1 m3_btn.mark_mc=1
          tap input_mc.m2_btn x2 => silent m2_btn.mark_mc=1
          tap input_mc.m4_btn => m4_btn.mark_mc=2
          tap input_mc.close_btn => se_btn_cancel input_mc=hidden
          tap test_mc.prev_btn; tap frog_btn => input_mc=hidden m4_btn.mark_mc=2)");
  EXPECT_EQ(place.mark4_input_array, (play::Code{0, 0, 0, 1}));
}

TEST_F(Kit, TheMarkWidgetRefusesAWrongEntryAndSolvesTheLockBeforeItCallsThePlace) {
  TestPlace& place = enterPlace();
  // The first OK is given with 1, 4, 2, 0. The refusal keeps the entry, so three presses of m4 are
  // enough to complete 1, 4, 2, 3.
  play(R"(tap frog_btn; tap frog_input_btn; tap input_mc.m1_btn; tap input_mc.m2_btn x4
          tap input_mc.m3_btn x2
          tap input_mc.ok_btn => se_lock01 input_mc=shown m2_btn.mark_mc=5
          tap input_mc.m4_btn x3)");
  // Checks that the optional is empty: a wrong entry must not call the place at all.
  EXPECT_FALSE(place.lock_at_callback);
  play("tap input_mc.ok_btn => silent");
  EXPECT_EQ(place.lock_at_callback, true);
}

TEST_F(Kit, ADeviceTurnHidesTheWayBackUntilTheSegmentEndsAndThenGoesBackToRest) {
  TestPlace& place = enterPlace();
  // R runs from frame 9 to 12, so after two ticks it is on 11 and still turning; the third tick
  // ends it.
  play(R"(tap turn_btn; tap turn_R_btn => se_handle01 test_mc.prev_btn=hidden test_mc.zoom_mc=R
          tick 2 => test_mc.zoom_mc=R turn_R_btn=hidden turn_L_btn=hidden)");
  EXPECT_EQ(place.turns_finished, 0);
  play("tick 1 => test_mc.zoom_mc=input test_mc.prev_btn=shown turn_L_btn=shown turn_R_btn=shown");
  EXPECT_EQ(place.turns_finished, 1);
  // Long after the end, the device must neither move again nor finish a second time.
  play("tick 10 => test_mc.zoom_mc=input");
  EXPECT_EQ(place.turns_finished, 1);
}

TEST_F(Kit, ADeviceTurnWithoutRestStaysWhereItsSegmentEnds) {
  TestPlace& place = enterPlace();
  play(R"(tap rest_btn; tap turn_L_btn => silent test_mc.prev_btn=hidden
          tick 3 => test_mc.prev_btn=shown turn_L_btn=shown)");
  EXPECT_EQ(place.turns_finished, 1);
  // L ends on frame 8, three ticks after 5, and with no rest frame named the clip stays there.
  EXPECT_EQ(view("test_mc.zoom_mc").frame(), 8);
}

TEST_F(Kit, ABookOpensOnItsFirstPageTurnsThroughItsRuleAndShuts) {
  enterPlace();
  // Without the mop in hand, page 2 comes up as "mop", yet page 3 can still be reached from it.
  play(R"(tap book_btn; tap book_open_btn => se_book01 test_mc.zoom_mc=p1
          tap book_p2_btn => se_paper01 test_mc.zoom_mc=mop
          tap book_p3_btn => se_paper01 test_mc.zoom_mc=p3
          tap book_close2_btn => se_book01 test_mc.zoom_mc=1)");
  game->room()->itemGetSet("mop01");
  // The rule is asked again at each turn of the page, so the item just given changes what the same
  // button shows.
  play("tap book_open_btn; tap book_p2_btn => se_paper01 test_mc.zoom_mc=p2");
}

TEST_F(Kit, AHoldThatNeedsAToolCountsOnlyWithItSelectedAndSoundsItsRelease) {
  TestPlace& place = enterPlace();
  // Without the tool the press is ignored: the lever stays on frame 1, and its release makes no
  // sound.
  play("press lever_btn => silent lever_btn=1; release => silent");
  EXPECT_FALSE(place.lever.held());
  game->room()->itemGetSet("mop01");
  // The second tap, with the mop still selected, shows that one hold doesn't use up the tool.
  play(R"(use mop01; press lever_btn => silent lever_btn=up
          release => se_button01 lever_btn=1; tap lever_btn => se_button01)");
}

}  // namespace
