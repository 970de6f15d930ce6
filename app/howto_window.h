#pragma once

#include "app/screen.h"

namespace app {

/// Three pages that teach the game. Both arrows wrap around.
class HowtoWindow final : public Screen {
 public:
  void howtoViewStartSet();

 private:
  static constexpr int PAGE_MAX = 3;

  void setUp() override;
  void nextBtnClick();
  void prevBtnClick();
  void closeBtnClick();
  void showPage(int page);

  int howto_page_number = 1;
};

}  // namespace app
