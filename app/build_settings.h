#pragma once

#include <string>

namespace app {

/// What differs from build to build. Each is a CMake cache variable; see the README.
struct BuildSettings {
  std::string application_id;
  std::string server;  ///< Scheme and host. Empty: the game makes no request at all.
  std::string website_url, privacy_url, twitter_url, instagram_url;
  std::string admob_banner_code, admob_interstitial_code, admob_video_reward_code;
};

BuildSettings configuredSettings();

}  // namespace app
