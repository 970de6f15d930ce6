/*
 * Shows the help pages one at a time, with showPage keeping the page number and the label in step.
 */
#include "app/howto_window.h"

namespace app {

void HowtoWindow::setUp() {
  setVisible(false);
  show("wait");
  onTap("next_btn", this, &HowtoWindow::nextBtnClick);
  onTap("prev_btn", this, &HowtoWindow::prevBtnClick);
  onTap("close_btn", this, &HowtoWindow::closeBtnClick);
}

void HowtoWindow::howtoViewStartSet() {
  setVisible(true);
  showPage(1);
}

void HowtoWindow::nextBtnClick() {
  // With three pages, page 1 gives 1 % 3 + 1 = 2 and page 3 gives 3 % 3 + 1 = 1.
  showPage(howto_page_number % PAGE_MAX + 1);
  soundPlaySet("se_btn_click01");
}

void HowtoWindow::prevBtnClick() {
  showPage(howto_page_number == 1 ? PAGE_MAX : howto_page_number - 1);
  soundPlaySet("se_btn_click01");
}

void HowtoWindow::closeBtnClick() {
  setVisible(false);
  show("wait");
  soundPlaySet("se_btn_cancel");
}

void HowtoWindow::showPage(int page) {
  howto_page_number = page;
  show(display::numbered("p", page, ""));
}

}  // namespace app
