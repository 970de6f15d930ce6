/*
 * Shows one page of room slots at a time, reusing the same nine views for each page. The page
 * number lives in the main content, and turning a page stores the new number before the slots are
 * drawn again from it. A slot's state follows from its room number and the highest cleared room.
 */
#include "app/room_list.h"

namespace app {

using display::Event;

void RoomList::setUp() {
  onTap("back_btn", this, &RoomList::backBtnClick);
  child("prev_mc").child("prev_btn").on(Event::Tap, this, &RoomList::menuListSlidePrevCheck);
  child("next_mc").child("next_btn").on(Event::Tap, this, &RoomList::menuListSlideNextCheck);
  menuListViewSet();
}

void RoomList::menuListViewSet() {
  for (int k = 1; k <= LIST_MAX; ++k) viewSlot(child(display::numbered("r", k, "_btn")));
  child("prev_mc").setVisible(content().list_page_num > 1);
  child("next_mc").setVisible(content().list_page_num < list_page_max);
}

void RoomList::viewSlot(View& slot) {
  const int room = checkerRoomNumber(slot);
  const int next = content().complete_number + 1;
  const bool exists = room <= MainContent::ROOMS_MAX;
  // With 4 rooms cleared, rooms 1 to 4 are "clear", 5 is "now", and 6 stays on frame 1.
  slot.show(!exists ? "coming" : room == next ? "now" : room < next ? "clear" : display::Frame(1));
  slot.setButton(false);

  View& room_btn = slot.child("room_btn");
  room_btn.makeSingleTarget();
  room_btn.setButton(exists && room <= next);
  room_btn.child("number_mc").show(room);
  if (exists) {
    room_btn.child("image_mc").show(room);
    // Locked rooms get the handler too, and it answers them with the lock sound.
    room_btn.on(Event::Tap, this, &RoomList::roomBtnClick);
  } else {
    room_btn.off(Event::Tap, this, &RoomList::roomBtnClick);
  }
}

int RoomList::checkerRoomNumber(const View& slot) const {
  // Slot 3 on page 2 is room (2 - 1) * 9 + 3 = 12.
  return (content().list_page_num - 1) * LIST_MAX + slot.number();
}

void RoomList::backBtnClick() {
  content().show("title");
  soundPlaySet("se_door_close");
}

// Wraps round: page 3 gives 3 % 3 + 1 = 1.
void RoomList::menuListSlideNextCheck() { turnTo(content().list_page_num % list_page_max + 1); }

void RoomList::menuListSlidePrevCheck() {
  // Adding the page count keeps the remainder from going negative: page 1 gives (1 + 3 - 2) % 3 +
  // 1 = 3.
  turnTo((content().list_page_num + list_page_max - 2) % list_page_max + 1);
}

void RoomList::turnTo(int page) {
  content().list_page_num = page;
  menuListViewSet();
  soundPlaySet("se_door_open");
}

void RoomList::roomBtnClick(View& room_btn) {
  const int room = checkerRoomNumber(*room_btn.parent());
  if (room > content().complete_number + 1) return soundPlaySet("se_lock01");
  content().play_room_number = room;
  content().show("out_rooms");
  advertising().admobInterstitialLoading();
  soundPlaySet("se_start_chime");
}

}  // namespace app
