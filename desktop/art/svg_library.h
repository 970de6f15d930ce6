#pragma once

#include <map>
#include <memory>

#include "desktop/art/compiler.h"
#include "display/symbol.h"

namespace desktop {

/// The art in the SVG files below a folder. Throws ArtError, now or when a part is first shown.
/// Its symbols and pictures must not outlive it. A symbol is compiled anew once nothing holds it,
/// so that a room's art, and the files it was read from, go with the room.
class SvgLibrary final : public display::Library {
 public:
  explicit SvgLibrary(std::filesystem::path data_folder) : documents_(std::move(data_folder)) {}

  std::shared_ptr<const display::Symbol> symbol(const std::string& address) override {
    std::weak_ptr<const display::Symbol>& known = symbols_[address];
    std::shared_ptr<const display::Symbol> symbol = known.lock();
    if (!symbol) {
      symbol = compileUsed(Element::at(documents_, address));
      known = symbol;
    }
    return symbol;
  }

 private:
  Documents documents_;
  std::map<std::string, std::weak_ptr<const display::Symbol>> symbols_;
};

}  // namespace desktop
