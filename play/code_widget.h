#pragma once

#include "play/dials.h"
#include "play/place_view.h"

namespace play {

// A room with a widget lock also derives from that lock's fields.

struct Keta4Lock {
  bool keta4_pass_lock = false;
  Code keta4_pass_array;
  Code keta4_input_array{0, 0, 0, 0};
};

struct Color4Lock {
  bool color4_pass_lock = false;
  Code color4_pass_array;
  Code color4_input_array{0, 0, 0, 0};
};

struct Mark4Lock {
  bool mark4_pass_lock = false;
  Code mark4_pass_array;
  Code mark4_input_array{0, 0, 0, 0};
};

/// A panel of four dials with OK and close, hidden in a place as `input_mc` until the place shows
/// it. On a match it marks the lock solved and calls the place back.
class CodeWidget : public RoomPart {
 protected:
  /// The room's fields that a widget works on.
  struct Lock {
    bool& solved;
    const Code& solution;
    Code& entry;
  };

  explicit CodeWidget(void (PlaceView::*cleared)()) : cleared_(cleared) {}

 private:
  virtual Lock lock() const = 0;
  virtual Dials dials() const = 0;

  void setUp() final { startInputSet(); }
  void startInputSet();
  void dialBtnClick(View& dial) { dials().turn(dial, lock().entry); }
  void okBtnClick();
  void closeBtnClick();

  void (PlaceView::*cleared_)();
};

class DigitWidget final : public CodeWidget {
 public:
  DigitWidget() : CodeWidget(&PlaceView::inputKeta4ClearCheck) {}

 private:
  Lock lock() const override;
  Dials dials() const override { return {.prefix = "n", .highest = 9, .picture = "number_mc"}; }
};

class ColorWidget final : public CodeWidget {
 public:
  ColorWidget() : CodeWidget(&PlaceView::inputColor4ClearCheck) {}

  /// The highest colour. The place sets it before it shows the widget.
  int color_max_number = 0;

 private:
  Lock lock() const override;
  Dials dials() const override {
    return {.prefix = "c", .highest = color_max_number, .picture = "color_mc"};
  }
};

/// Four marks that each step through a blank and `MARK_MAX` shapes.
class MarkWidget final : public CodeWidget {
 public:
  static constexpr int MARK_MAX = 4;

  MarkWidget() : CodeWidget(&PlaceView::inputMark4ClearCheck) {}

 private:
  Lock lock() const override;
  Dials dials() const override {
    return {.prefix = "m", .highest = MARK_MAX, .picture = "mark_mc"};
  }
};

}  // namespace play
