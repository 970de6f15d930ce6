#pragma once

#include <map>

#include "desktop/art/compiler.h"
#include "display/symbol.h"

namespace desktop {

/// The art in the SVG files below a folder. Throws ArtError, now or when a part is first shown.
/// Its symbols and pictures must not outlive it.
class SvgLibrary final : public display::Library {
 public:
  explicit SvgLibrary(std::filesystem::path data_folder) : documents_(std::move(data_folder)) {}

  std::shared_ptr<const display::Symbol> symbol(const std::string& address) override {
    std::shared_ptr<const display::Symbol>& symbol = symbols_[address];
    if (!symbol) symbol = compileUsed(Element::at(documents_, address));
    return symbol;
  }

 private:
  Documents documents_;
  std::map<std::string, std::shared_ptr<const display::Symbol>> symbols_;
};

}  // namespace desktop
