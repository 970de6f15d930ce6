#pragma once

#include <vector>

#include "app/build_settings.h"
#include "display/stage.h"
#include "platform/device.h"

namespace rooms {

/// Starts the whole game on `stage`: the application with every room that has a folder here.
void launch(display::Stage& stage, const platform::Device& device,
            const app::BuildSettings& settings);

/// The numbers of those rooms, rising.
std::vector<int> built();

}  // namespace rooms
