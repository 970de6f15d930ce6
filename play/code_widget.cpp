/*
 * Runs a four-dial lock panel on fields that belong to the room: set-up draws the stored entry and
 * attaches the taps, turns edit that entry, and OK compares it with the solution.
 */
#include "play/code_widget.h"

namespace play {

void CodeWidget::startInputSet() {
  constexpr int INPUT_MAX = 4;
  setVisible(false);
  dials().show(*this, lock().entry);
  for (int k = 1; k <= INPUT_MAX; ++k) {
    onTap(display::numbered(dials().prefix, k, "_btn"), this, &CodeWidget::dialBtnClick);
  }
  onTap("ok_btn", this, &CodeWidget::okBtnClick);
  onTap("close_btn", this, &CodeWidget::closeBtnClick);
}

void CodeWidget::okBtnClick() {
  if (lock().entry != lock().solution) return soundPlaySet("se_lock01");
  // Set before the call, so that the place's callback already finds the lock solved.
  lock().solved = true;
  (ancestor<PlaceView>().*cleared_)();
}

void CodeWidget::closeBtnClick() {
  // Closing only hides the panel; the entry stays as dialled.
  setVisible(false);
  soundPlaySet("se_btn_cancel");
}

// The Lock holds references, so writes through it land in the room's own fields.
CodeWidget::Lock DigitWidget::lock() const {
  auto& fields = ancestor<Keta4Lock>();
  return {fields.keta4_pass_lock, fields.keta4_pass_array, fields.keta4_input_array};
}

CodeWidget::Lock ColorWidget::lock() const {
  auto& fields = ancestor<Color4Lock>();
  return {fields.color4_pass_lock, fields.color4_pass_array, fields.color4_input_array};
}

CodeWidget::Lock MarkWidget::lock() const {
  auto& fields = ancestor<Mark4Lock>();
  return {fields.mark4_pass_lock, fields.mark4_pass_array, fields.mark4_input_array};
}

}  // namespace play
