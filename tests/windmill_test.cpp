#include <string>

#include "tests/support/room_fixture.h"

namespace {

/// The windmill: the frog miller's grinder, turned five times, and the sack hoist's six turns.
struct Windmill : RoomFixture {
  Windmill() : RoomFixture(24) {}

  void SetUp() override { enterRoom(); }

  /// At the grinder with the iron crank fitted.
  void atTheGrinderWithTheCrank() {
    give({"handle08_1"});
    play(R"(go p02_left; tap frog_btn; use handle08_1
            tap frog_handle_btn => se_object01 handle08_1=2 place_mc.zoom_mc=unlock)");
  }

  /// At the hoist with the frog's crank fitted, the lamps dark.
  void atTheHoistWithTheCrank() {
    room().item_array["handle08_1"] = 3;  // the grinder stands open
    give({"handle08_2"});
    play(R"(go p03_right; tap machine_btn; use handle08_2
            tap machine_handle_btn => se_object01 place_mc.zoom_mc=input lamp_mc=1)");
  }
};

// The crank stays in reach while a turn plays. A tap during the fifth turn would ask the clip for a
// sixth that it does not have; it is ignored, and the fifth turn's end opens the grinder. Until the
// frog's crank is taken, slot 2 shows the iron crank as used.
TEST_F(Windmill, ATapDuringTheFifthTurnIsIgnoredAndTheFifthOpensTheGrinder) {
  atTheGrinderWithTheCrank();
  play(R"(tap frog_turn_btn => se_handle02 prev_btn=hidden frog_turn_btn=shown
          tick 12 => silent prev_btn=shown place_mc.zoom_mc=22
          tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12
          => place_mc.zoom_mc=58 handle08_1=2
          tap frog_turn_btn => se_handle02 place_mc.zoom_mc=59
          tick 5; tap frog_turn_btn => silent
          tick 7 => se_open02 handle08_1=3 place_mc.zoom_mc=handle main_mc.frog_mc=handle
          => m2_btn=used m2_btn.item_mc=handle08_1 prev_btn=shown
          tap handle_btn => se_item_get handle08_2=1 place_mc.zoom_mc=empty
          => m2_btn=1 m2_btn.item_mc=handle08_2)");
}

// The five turns must be made in one stay: four, then back and in again, find the grinder with its
// crank fitted and the count at nought, so that four more do not open it and a fifth does.
TEST_F(Windmill, SteppingBackFromTheGrinderStartsItsCountAgain) {
  atTheGrinderWithTheCrank();
  play(R"(tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12
          tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12 => place_mc.zoom_mc=58
          back; tap frog_btn => place_mc.zoom_mc=unlock
          tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12
          tap frog_turn_btn; tick 12; tap frog_turn_btn; tick 12 => silent place_mc.zoom_mc=58
          tap frog_turn_btn; tick 12 => se_open02 place_mc.zoom_mc=handle)");
}

// The buttons and the lamps are the same on "input" and on both turns, so a turn hides the buttons
// and the way back, brings them back, and leaves the lamp counting. Five turns are not judged; a
// wrong sixth is refused, the lamps blink and count again; leaving between turns forgets the entry.
TEST_F(Windmill, TheHoistCountsItsTurnsAndJudgesTheSixth) {
  atTheHoistWithTheCrank();
  play(R"(tap turn_L_btn => se_handle01 prev_btn=hidden turn_L_btn=hidden turn_R_btn=hidden
          => lamp_mc=2 place_mc.zoom_mc=L
          tick 25 => silent prev_btn=shown turn_L_btn=shown turn_R_btn=shown
          => lamp_mc=2 place_mc.zoom_mc=input
          tap turn_R_btn; tick 25; tap turn_R_btn; tick 25; tap turn_R_btn; tick 25
          tap turn_R_btn; tick 25 => silent lamp_mc=6 place_mc.zoom_mc=input
          tap turn_R_btn => lamp_mc=7
          tick 25 => se_button01 lamp_mc=miss place_mc.zoom_mc=input
          tap turn_R_btn; tick 25; tap turn_R_btn; tick 25 => lamp_mc=3
          back; tap machine_btn => lamp_mc=1
          tap turn_R_btn; tick 25; tap turn_R_btn; tick 25; tap turn_L_btn; tick 25
          tap turn_R_btn; tick 25; tap turn_L_btn; tick 25; tap turn_L_btn
          tick 25 => se_key_drop place_mc.zoom_mc=key main_mc.machine_mc=key)");
}

// The sail wheel keeps the quarter turns of the attempt, so that its painted sail can follow the
// tiles; a refused sixth turn or a step back stands it upright again.
TEST_F(Windmill, TheSailWheelStaysWhereTheTurnsLeaveIt) {
  atTheHoistWithTheCrank();
  play(R"(view place_mc.zoom_mc => place_mc.zoom_mc.sail_mc=1
          tap turn_R_btn; tick 25 => place_mc.zoom_mc=input place_mc.zoom_mc.sail_mc=right
          tap turn_R_btn; tick 25 => place_mc.zoom_mc.sail_mc=down
          tap turn_L_btn; tick 25 => place_mc.zoom_mc.sail_mc=right
          tap turn_L_btn; tick 25 => place_mc.zoom_mc.sail_mc=1
          tap turn_L_btn; tick 25 => place_mc.zoom_mc.sail_mc=left
          tap turn_L_btn => place_mc.zoom_mc=L place_mc.zoom_mc.sail_mc=left
          tick 25 => se_button01 lamp_mc=miss place_mc.zoom_mc.sail_mc=1
          tap turn_R_btn; tick 25 => place_mc.zoom_mc.sail_mc=right
          back; tap machine_btn => place_mc.zoom_mc.sail_mc=1)");
}

// A tap during a turn is ignored, also on the button that is drawn held down: the lamp still counts
// one and the turn plays on to its end, when the buttons answer again. The pixel is the right
// button's middle.
TEST_F(Windmill, ATapOnTheHeldButtonDuringATurnIsIgnored) {
  atTheHoistWithTheCrank();
  play(R"(tap turn_R_btn => se_handle01 lamp_mc=2 place_mc.zoom_mc=R
          tick 10; tap 572 726 => silent lamp_mc=2 turn_R_btn=hidden
          tick 15 => turn_R_btn=shown place_mc.zoom_mc=input
          tap 572 726 => se_handle01 lamp_mc=3)");
}

// The shut window hides the melon behind its curtain, as every view shows it. A tap anywhere on it
// opens it: the curtain where the melon sits, the latch, or the bare pane.
TEST_F(Windmill, TheShutWindowOpensFromATapOnItsCurtainLatchOrPane) {
  play("go p03_right; tap window_btn => place_mc.zoom_mc=1 place_mc.fruit5_mc=shown");
  for (const char* spot : {"207 856", "463 780", "508 523"}) {
    SCOPED_TRACE(spot);
    play(std::string("tap ") + spot + R"( => se_open01 place_mc.zoom_mc=fruit
                     tap window_close_btn => se_open01 place_mc.zoom_mc=1)");
  }
}

// The mark dials keep their marks in the room while the wall is left; a wrong entry is refused,
// seen on the box's painted frog, and leaves them as they are.
TEST_F(Windmill, TheMarkDialsKeepTheirMarksAcrossVisits) {
  room().item_array["parts09"] = play::kUsed;
  play(R"(go p03_right; tap device_btn => place_mc.zoom_mc=input d1_btn=1
          tap d1_btn x3; tap d4_btn => silent d1_btn=4 d4_btn=2
          tap ok_btn => se_button01 d1_btn=4 d4_btn=2 sign_mc=miss
          back; back; go p03_right; tap device_btn => d1_btn=4 d2_btn=1 d4_btn=2
          tap d2_btn; tap d3_btn x4; tap d4_btn x4; tap d5_btn x2
          tap ok_btn => se_unlock01 place_mc.zoom_mc=open)");
}

// The picture case takes the key only when it is chosen: held alone, the case stays shut.
TEST_F(Windmill, ThePictureCaseRefusesAKeyThatIsNotChosen) {
  give({"key17"});
  play(R"(go p03_right; tap frame_btn
          tap frame_key_btn => se_lock01 key17=1 place_mc.zoom_mc=1
          use key17
          tap frame_key_btn => se_unlock01 key17=2 place_mc.zoom_mc=fruit main_mc.frame_mc=fruit)");
}

}  // namespace
