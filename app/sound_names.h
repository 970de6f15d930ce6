#pragma once

#include <array>
#include <string_view>

namespace app {

/// Each plays the art's sound of the same name with "SE_" in place of "se_".
constexpr auto kSoundEffects = std::to_array<std::string_view>({
    "se_btn_cancel",     "se_btn_click01",   "se_door_close", "se_door_open",    "se_event_unlock",
    "se_start_chime",    "se_ending",        "se_escape",     "se_fruit_comp01", "se_fruit_comp02",
    "se_fruit_get",      "se_item_get",      "se_item_menu",  "se_zoom_in",      "se_book01",
    "se_bottle_open",    "se_break01",       "se_button01",   "se_canned_open",  "se_cork_open",
    "se_cork_screw",     "se_door01",        "se_drawer01",   "se_drink01",      "se_drink02",
    "se_fridge_close",   "se_fridge_open",   "se_handle01",   "se_handle02",     "se_key_drop",
    "se_lock01",         "se_mixer",         "se_object01",   "se_open01",       "se_open02",
    "se_oven_finish",    "se_oven_start",    "se_paper01",    "se_scratch01",    "se_spray01",
    "se_toaster_finish", "se_toaster_start", "se_unlock01",   "se_unlock02",     "se_water01",
    "se_window01",       "se_wipe01",
});

}  // namespace app
