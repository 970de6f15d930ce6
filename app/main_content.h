#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/save_store.h"
#include "display/view.h"
#include "platform/audio.h"

namespace app {

class LevelRoot;

/// One of the maker's other apps.
struct OtherApp {
  std::string image_url, app_url, image_code;
};

/// Holds the screens, one to a label, and what they share: the save, the sound and the progress.
class MainContent final : public display::View {
 public:
  static constexpr int ROOMS_MAX = 27;
  static constexpr int APPS_MAX = 8;

  int complete_number = 0;   ///< The highest room cleared.
  int play_room_number = 0;  ///< The room that the next "in_play" shows.
  int list_page_num = 1;
  std::optional<SaveStore> share_obj;

  // From the server's settings list.
  std::vector<OtherApp> icon_info_array;
  std::map<std::string, std::shared_ptr<const display::Bitmap>> icon_loader;
  std::string sns_twitter_url, sns_instagram_url;

  void musicPlaySet();
  void musicStopSet();
  void musicVolumeSet();
  /// Silences the music until the next musicVolumeSet().
  void musicVolumeMuteSet();
  /// Starts the effect `name` from its beginning, cutting off its last playing.
  void soundPlaySet(std::string_view name);
  void soundVolumeSet();

  // The transitions call these as they end.
  void sceneInFinishCheck();
  void sceneOutFinishCheck();
  void sceneRoomChangeFinishCheck();

  void roomClearCheck(int room);
  int checkerSavedRoomNumber() const;
  /// Whether the device really holds the clear of `room`.
  bool checkerRoomDataSave(int room) const { return room <= checkerSavedRoomNumber(); }

  void jumpWebsiteCheck();
  void jumpPrivacyPolicyCheck();
  void jumpTwitterCheck();
  void jumpInstagramCheck();

  std::string checkerNoCacheCode() const;

 private:
  static constexpr double sound_basic_volume = 0.8;

  void setUp() override;
  void startMainSet();
  void onDeactivateCheck();
  void onActivateCheck();
  void setMusicVolume(double volume);
  platform::Audio& audio() const;

  LevelRoot* level_mc = nullptr;
  bool music_play_flag = false;
  double music_transform = 0;
  double sound_transform = 0;
  std::optional<platform::Channel> ch_music_effect;
  std::map<std::string, std::optional<platform::Channel>> ch_sound_effect_obj;
};

}  // namespace app
