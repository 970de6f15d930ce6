#pragma once

#include <memory>
#include <string>

#include "display/picture.h"

namespace desktop {

/// The picture in the bytes of a PNG, JPEG or GIF file. None for anything else, for a broken file,
/// and for one of more than 2048 pixels a side.
std::shared_ptr<const display::Bitmap> decodeImage(const std::string& bytes);

}  // namespace desktop
