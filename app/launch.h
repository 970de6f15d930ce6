#pragma once

#include "app/build_settings.h"
#include "display/stage.h"
#include "platform/device.h"

namespace app {

/// Binds the application's classes and puts the loading screen on the stage. The classes of the
/// rooms must be bound before a room is shown.
void launch(display::Stage& stage, const platform::Device& device, const BuildSettings& settings);

}  // namespace app
