#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "display/view.h"

namespace display {

/// Which class gives behaviour to which symbol. A symbol without one becomes a plain view.
class Classes {
 public:
  /// Views of the symbol `id` will be made as `T(arguments...)`.
  template <class T, class... Arguments>
  void bind(std::string id, Arguments... arguments) {
    factories_[std::move(id)] = [=] { return std::unique_ptr<View>(new T(arguments...)); };
  }

  std::unique_ptr<View> make(const Symbol& symbol) const {
    for (const std::string& id : symbol.ids) {
      if (const auto found = factories_.find(id); found != factories_.end()) return found->second();
    }
    return std::make_unique<View>();
  }

 private:
  std::map<std::string, std::function<std::unique_ptr<View>()>> factories_;
};

}  // namespace display
