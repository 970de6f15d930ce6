/*
 * Registers the taps that open, page through and close a book, under button names built from
 * `word`; a second call with the same `word` throws Mismatch.
 */
#include "play/place_view.h"

namespace play {

void PlaceView::addBookCases(const std::string& word, std::function<void(std::string_view)> page) {
  addTapCase(zoom_cases_, word + "_open_btn", display::Handler(this, [this, page] {
               page("p1");
               soundPlaySet("se_book01");
             }));
  // "book_p2_btn" turns to "p2".
  const size_t prefix = word.size() + 1, suffix = std::string_view("_btn").size();
  addTapCase(zoom_cases_, word + "_p#_btn",
             display::Handler(this, [this, page, prefix, suffix](View& button) {
               const std::string& name = button.name();
               // With `word` "book" the prefix is 5 and the suffix 4, so "book_p2_btn" leaves 11 -
               // 5 - 4 = 2 letters from index 5: "p2".
               page(std::string_view(name).substr(prefix, name.size() - prefix - suffix));
               soundPlaySet("se_paper01");
             }));
  for (const char* close : {"_close_btn", "_close#_btn"}) {
    addTapCase(zoom_cases_, word + close, display::Handler(this, [this] {
                 zoom().show(1);
                 soundPlaySet("se_book01");
               }));
  }
}

}  // namespace play
