/*
 * Tests how a place opens close-ups, returns from them, and works its doors, using a small
 * workshop made for the purpose. The fixture starts a real game, binds the two classes below to
 * symbols in art that it writes to a temporary folder, and adds that art to room 1. Tests then tap
 * buttons by name and compare frame labels, sounds and the workshop's log. The names in the
 * constructor, the art and the taps have to agree, since buttons and frames are matched by them.
 */
#include <fstream>

#include "play/code_widget.h"
#include "tests/support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene that only holds the place below.
class WorkshopScene final : public play::SceneBody {
 public:
  // No places are listed, as the tests add the workshop already zoomed in.
  WorkshopScene() : SceneBody({}) {}
  void viewRoomAllCheck() override {}
};

/// A place with one of each way into a close-up and out, and one of each door.
class Workshop final : public play::PlaceView {
 public:
  // A close-up's button names its frame: frog_btn opens "frog". An onTap chained to closeUp holds
  // for that close-up alone, which is how key_btn can mean one thing at the frog and another at
  // the cabinet.
  Workshop() {
    closeUp("frog_btn", &Workshop::viewFrogCheck).onTap("key_btn", &Workshop::frogKeyCheck);
    // With a parent given, back leads to the frog; without one it leads to the main view.
    closeUp("side_btn").in("frog");
    closeUp("cabinet_btn", &Workshop::viewCabinetCloseCheck)
        .onTap("key_btn", &Workshop::cabinetKeyCheck)
        .onTap("jam#_btn", &Workshop::cabinetJamCheck);
    // Back from the plug leaves the cabinet open, where its usual entry check would show it shut.
    closeUp("plug_btn").in("cabinet").backWith(&Workshop::viewCabinetOpenCheck);
    // The # stands for a number, so this one line declares jam1 and jam2. The cabinet's own case
    // for the same buttons is asked first.
    closeUp("jam#_btn").in("cabinet");
    closeUp("door_btn");
    closeUp("clock_btn");
    closeUp("shelf_btn").backWith(&Workshop::viewMainOpenCheck);
    onZoomTap("widget_btn", &Workshop::widgetShowCheck);
    // The code widget has buttons of the same names, so a press that leaked out of it would show
    // up in the log.
    onZoomTap("n#_btn", &Workshop::padPressCheck);

    // onZoomDoor works a door inside a close-up; the close-up itself still has to be declared.
    for (const char* door : {"lid_btn", "box_btn", "safe_btn", "closet_btn"}) closeUp(door);
    onZoomDoor("lid", play::kHinged, "open");
    // Four gates are covered: none, a key that must be selected, an item that must be used up
    // already, and a lock that the place judges itself.
    onZoomDoor("box", play::kHinged, "open", 1, play::DoorGate::key("ice01"));
    onZoomDoor("safe", play::kSealed, "open", 1, play::DoorGate::afterUse("mop01"));
    onZoomDoor("closet", play::kSilent, "open", 1,
               play::DoorGate::lock(&Workshop::closetUnlocked, &Workshop::closetInputCheck));
  }

  // Taps that reach the workshop's handlers, in order; a tap that should be ignored must leave no
  // entry.
  std::vector<std::string> log;
  // Read through closetUnlocked at the closet's gate; a test sets it in place of a solved code.
  bool closet_unlocked = false;

 private:
  // The label "drawn" proves that the check ran, both on entry and on the way back from the side.
  void viewFrogCheck() { zoom().show("drawn"); }
  void viewCabinetCloseCheck() { zoom().show(1); }
  void viewCabinetOpenCheck() { zoom().show("open"); }
  void viewMainOpenCheck() { main().show("open"); }

  void frogKeyCheck() { log.push_back("frog key"); }
  void cabinetKeyCheck() { log.push_back("cabinet key"); }
  /// A jam's label unlocks the cabinet while the ice is selected; otherwise it is looked at.
  void cabinetJamCheck(View& jam) {
    if (room().checkerUsingItem("ice01")) return log.push_back("cabinet unlocked");
    // The tapped button's own name picks the close-up, so jam2_btn opens jam2.
    moveZoomPlaceSet(jam.name());
  }
  void widgetShowCheck() { zoom("input_mc").setVisible(true); }
  // The number is the one matched by the #: n2_btn logs "pad 2".
  void padPressCheck(View& pad) { log.push_back("pad " + std::to_string(pad.number())); }

  bool closetUnlocked() const { return closet_unlocked; }
  void closetInputCheck() { log.push_back("closet asks for its code"); }
};

/// Each close-up holds the buttons that the tests tap in it, and some that belong elsewhere.
constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 720">
  <g id="workshop-scene" data-labels="main move zoom">
    <g data-name="main_mc"/>
    <g data-name="zoom_mc">
      <g id="workshop" data-name="place_mc"
         data-labels="main frog side cabinet plug jam1 jam2 door clock shelf lid box safe closet">
        <g data-name="main_mc" data-frames="main" data-labels="open">
          <rect data-hit="frog_btn" x="0" y="200" width="90" height="90"/>
          <rect data-hit="cabinet_btn" x="100" y="200" width="90" height="90"/>
          <rect data-hit="door_btn" x="200" y="200" width="90" height="90"/>
          <rect data-hit="shelf_btn" x="300" y="200" width="90" height="90"/>
          <rect data-hit="lid_btn" x="0" y="300" width="90" height="90"/>
          <rect data-hit="box_btn" x="100" y="300" width="90" height="90"/>
          <rect data-hit="safe_btn" x="200" y="300" width="90" height="90"/>
          <rect data-hit="closet_btn" x="300" y="300" width="90" height="90"/>
          <rect data-hit="plug_btn" x="400" y="300" width="90" height="90"/>
        </g>
        <g data-name="zoom_mc" data-frames="frog" data-labels="drawn">
          <rect data-hit="side_btn" x="0" y="200" width="90" height="90"/>
          <rect data-hit="key_btn" x="100" y="200" width="90" height="90"/>
          <rect data-hit="jam1_btn" x="200" y="200" width="90" height="90"/>
        </g>
        <g data-name="zoom_mc" data-frames="side"/>
        <g data-name="zoom_mc" data-frames="cabinet" data-labels="open">
          <rect data-hit="plug_btn" x="0" y="200" width="90" height="90"/>
          <rect data-hit="key_btn" x="100" y="200" width="90" height="90"/>
          <rect data-hit="jam1_btn" x="200" y="200" width="90" height="90"/>
          <rect data-hit="jam2_btn" x="300" y="200" width="90" height="90"/>
          <rect data-hit="side_btn" x="400" y="200" width="90" height="90"/>
        </g>
        <g data-name="zoom_mc" data-frames="plug"/>
        <g data-name="zoom_mc" data-frames="jam1"/>
        <g data-name="zoom_mc" data-frames="jam2"/>
        <g data-name="zoom_mc" data-frames="door">
          <rect data-hit="move_clock_btn" x="0" y="200" width="90" height="90"/>
          <rect data-hit="widget_btn" x="100" y="200" width="90" height="90"/>
          <use data-name="input_mc" data-hidden="" href="WIDGETS#digits"/>
        </g>
        <g data-name="zoom_mc" data-frames="clock">
          <rect data-hit="n2_btn" x="0" y="200" width="90" height="90"/>
        </g>
        <g data-name="zoom_mc" data-frames="shelf"/>
        DOORS
        <rect data-hit="prev_btn" data-frames="!main" x="600" y="600" width="90" height="90"/>
        <rect data-hit="back_btn" data-frames="main" x="600" y="600" width="90" height="90"/>
      </g>
    </g>
  </g>
</svg>)";

/// A door's close-up: shut on frame 1, open on "open", with three close buttons.
std::string doorArt(const std::string& word) {
  // The word is both the frame's label and the buttons' prefix: "lid" gives lid_open_btn,
  // lid_close_btn, lid_close2_btn and lid_close3_btn, as onZoomDoor("lid") expects. The buttons
  // stand 100 apart and are 90 wide, so no tap hits two.
  return R"(<g data-name="zoom_mc" data-frames=")" + word + R"(" data-labels="open">
          <rect data-hit=")" +
         word + R"(_open_btn" x="0" y="200" width="90" height="90"/>
          <rect data-hit=")" +
         word + R"(_close_btn" x="100" y="200" width="90" height="90"/>
          <rect data-hit=")" +
         word + R"(_close2_btn" x="200" y="200" width="90" height="90"/>
          <rect data-hit=")" +
         word + R"(_close3_btn" x="300" y="200" width="90" height="90"/>
        </g>)";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Replaces the first occurrence only. The word must be there: find would otherwise return npos,
  // and replace throws std::out_of_range for it.
  return text.replace(text.find(from), from.size(), to);
}

/// The workshop laid over room 1, whose items, widget lock and sounds it borrows.
struct CloseUps : GameFixture {
  void SetUp() override {
    // A room has to be on before the workshop can be added to it, as room() dereferences the
    // game's current one.
    launch();
    play("start");
    // Bound before enterWorkshop builds the views, so that place_mc becomes a Workshop and not a
    // plain view.
    game->stage().classes().bind<WorkshopScene>("workshop-scene");
    game->stage().classes().bind<Workshop>("workshop");
    const auto widgets = options.data_folder / "art/play/code_widgets.svg";
    // The art lies in the temporary folder, so its link to the widgets is written relative to
    // there.
    std::string art = replaced(kArt, "WIDGETS", relative(widgets, folder.path()).string());
    art = replaced(art, "DOORS",
                   doorArt("lid") + doorArt("box") + doorArt("safe") + doorArt("closet"));
    // The unnamed stream closes at the end of this statement, so the art is complete on disk
    // before it is read.
    std::ofstream(folder.path() / "workshop.svg") << art;
    enterWorkshop();
  }

  /// The workshop as a zoom leaves it: on its main view, with nothing open.
  void enterWorkshop() {
    // A later entry replaces the workshop, giving a new one with an empty log and a locked closet.
    // References from place() do not outlive this.
    if (View* old = room().find("fixture_mc")) room().remove(*old);
    const std::string file = (folder.path() / "workshop.svg").string();
    room().add(game->stage().library().symbol(file + "#workshop-scene"), "fixture_mc");
    // Sounds made on the way here would otherwise count against a test that expects silence.
    game->audio.effects.clear();
  }

  play::RoomBody& room() { return *game->room(); }
  // Throws std::bad_cast if the view is not a Workshop, rather than going on with a wrong one.
  Workshop& place() { return dynamic_cast<Workshop&>(view("fixture_mc.place_mc")); }

  using View = display::View;
  tools::TemporaryFolder folder;
};

TEST_F(CloseUps, BackReturnsToTheParentOrTheMainViewAsDeclared) {
  struct Case {
    const char* taps;
    const char* entered;  // what the taps show
    const char* back;     // what back then shows
  };
  // The plug and jam2 rows share a parent and differ in the way back: the plug's backWith leaves
  // the cabinet on "open", while jam2 has none and finds it on frame 1.
  for (const auto& [taps, entered, back] : {
           Case{"tap frog_btn", "place_mc=frog place_mc.zoom_mc=drawn", "place_mc=main"},
           Case{"tap frog_btn; tap side_btn", "place_mc=side",
                "place_mc=frog place_mc.zoom_mc=drawn"},
           Case{"tap cabinet_btn; tap plug_btn", "place_mc=plug",
                "place_mc=cabinet place_mc.zoom_mc=open"},
           Case{"tap cabinet_btn; tap jam2_btn", "place_mc=jam2",
                "place_mc=cabinet place_mc.zoom_mc=1"},
           Case{"tap door_btn; tap move_clock_btn", "place_mc=clock", "place_mc=main"},
           Case{"tap shelf_btn", "place_mc=shelf", "place_mc=main place_mc.main_mc=open"},
       }) {
    SCOPED_TRACE(taps);
    // Each row starts from a new workshop on its main view, so none depends on where the last one
    // ended.
    enterWorkshop();
    play(taps);
    play(std::string("=> silent fixture_mc.") + entered);
    play(std::string("tap prev_btn => silent fixture_mc.") + back);
  }
}

TEST_F(CloseUps, TheMainViewThatBackReturnsToLeadsOutOfThePlace) {
  // The side lies two deep, so the first back reaches the frog and the second the main view.
  play("tap frog_btn; tap side_btn; tap prev_btn; tap prev_btn => fixture_mc.place_mc=main");
  // On the main view back_btn stands where prev_btn was, and it moves the scene, not the place.
  play("tap back_btn => fixture_mc=move");
}

TEST_F(CloseUps, AButtonMeansWhatTheCloseUpOnShowSays) {
  // jam1_btn belongs to the cabinet, so the frog's view ignores it although the art has the button
  // there. The next line does the same with side_btn in the cabinet.
  play("tap frog_btn; tap key_btn; tap jam1_btn => fixture_mc.place_mc=frog");
  play("tap prev_btn; tap cabinet_btn; tap key_btn; tap side_btn => fixture_mc.place_mc=cabinet");
  EXPECT_THAT(place().log, ElementsAre("frog key", "cabinet key"));
  // A nested close-up's button in the main view, where its parent is not shown.
  play("tap prev_btn; tap plug_btn => fixture_mc.place_mc=main");

  // The close-up's own case for a button that also opens a close-up decides whether it does.
  room().itemGetSet("ice01");
  // With the ice selected the cabinet's case logs and stays; once m1_btn has deselected it, the
  // same tap opens the jam.
  play("tap cabinet_btn; use ice01; tap jam1_btn => fixture_mc.place_mc=cabinet");
  play("tap m1_btn => selected=0; tap jam1_btn => fixture_mc.place_mc=jam1");
  EXPECT_THAT(place().log, ElementsAre("frog key", "cabinet key", "cabinet unlocked"));
}

TEST_F(CloseUps, ACodeWidgetsButtonsAreNotThePlaces) {
  // Two presses turn the first digit from 0 to 2 inside the widget, and the workshop's own n#
  // handler hears neither.
  play("tap door_btn; tap widget_btn; tap n1_btn; tap n1_btn => silent");
  EXPECT_THAT(dynamic_cast<play::Keta4Lock&>(room()).keta4_input_array, ElementsAre(2, 0, 0, 0));
  EXPECT_THAT(place().log, IsEmpty());
  // With the widget closed, a button of the same kind in the clock's view reaches the workshop
  // again.
  play("tap close_btn => se_btn_cancel; tap move_clock_btn; tap n2_btn");
  EXPECT_THAT(place().log, ElementsAre("pad 2"));
}

TEST_F(CloseUps, ADoorOpensAsItsGateAllowsAndAnyOfItsCloseButtonsShutsIt) {
  // The lid has no gate, so it opens at the first tap; each close button is tried after a fresh
  // opening.
  play(R"(tap lid_btn; tap lid_open_btn => se_open01 fixture_mc.place_mc.zoom_mc=open
          tap lid_close3_btn => se_open01 fixture_mc.place_mc.zoom_mc=1
          tap lid_open_btn; tap lid_close_btn => fixture_mc.place_mc.zoom_mc=1
          tap lid_open_btn; tap lid_close2_btn => fixture_mc.place_mc.zoom_mc=1)");

  room().itemGetSet("ice01");
  // Holding the ice is not enough: it has to be selected. The tap that uses it up unlocks the box
  // but leaves it shut, and a second tap opens it.
  play(R"(tap prev_btn; tap box_btn; tap box_open_btn => se_lock01 fixture_mc.place_mc.zoom_mc=1
          use ice01; tap box_open_btn => se_unlock01 ice01=2 selected=0 fixture_mc.place_mc.zoom_mc=1
          tap box_open_btn => se_open01 fixture_mc.place_mc.zoom_mc=open)");

  play("tap prev_btn; tap safe_btn; tap safe_open_btn => se_lock01 fixture_mc.place_mc.zoom_mc=1");
  room().itemGetSet("mop01");
  // Selecting the mop does not help here, nor is it spent; the safe opens after retire has marked
  // it as used.
  play("use mop01; tap safe_open_btn => se_lock01 mop01=1 fixture_mc.place_mc.zoom_mc=1");
  room().retire("mop01");
  play("tap safe_open_btn => se_fridge_open fixture_mc.place_mc.zoom_mc=open");

  // A locked closet makes no sound of its own and calls closetInputCheck instead, which the log
  // shows.
  play("tap prev_btn; tap closet_btn; tap closet_open_btn => silent fixture_mc.place_mc.zoom_mc=1");
  EXPECT_THAT(place().log, ElementsAre("closet asks for its code"));
  place().closet_unlocked = true;
  play("tap closet_open_btn => silent fixture_mc.place_mc.zoom_mc=open");
}

TEST_F(CloseUps, AnOpenDoorIsShutAgainAtTheNextEntry) {
  // Left open, the lid is shut on coming back to it in the same workshop, and also in the new one
  // entered below.
  play(R"(tap lid_btn; tap lid_open_btn; tap prev_btn; tap lid_btn => fixture_mc.place_mc.zoom_mc=1
          tap lid_open_btn; tap prev_btn)");
  enterWorkshop();
  play("tap lid_btn => fixture_mc.place_mc.zoom_mc=1");
}

}  // namespace
