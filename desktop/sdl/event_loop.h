#pragma once

#include "desktop/host.h"
#include "desktop/sdl/mixer_audio.h"
#include "desktop/sdl/window.h"

namespace desktop {

/// Runs what is on the host's stage in `window`, until the player leaves.
void runEventLoop(Host& host, Window& window, MixerAudio& audio);

class SdlBrowser final : public platform::Browser {
  void open(const std::string& url) override;
};

class SystemClock final : public platform::Clock {
  std::int64_t millisecondsSinceEpoch() const override;
};

}  // namespace desktop
