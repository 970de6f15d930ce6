#pragma once

#include <functional>
#include <string>

#include "display/geometry.h"

namespace platform {

/// A web page shown over the stage. It loads whether or not it is on the stage.
class WebView {
 public:
  struct Notices {
    std::function<void()> complete;
    std::function<void()> error;
    /// The page is about to go elsewhere; answer false to cancel that.
    std::function<bool(const std::string& location)> location_changing;
    std::function<void()> focus_in;
    std::function<void()> focus_out;
  };

  virtual ~WebView() = default;
  virtual bool supported() const = 0;
  virtual void listen(Notices notices) = 0;
  virtual void setOnStage(bool on_stage) = 0;
  /// In stage units; nothing shows in an empty one.
  virtual void setViewport(display::Rect viewport) = 0;
  /// The old page stays until the new one is complete.
  virtual void load(const std::string& url) = 0;
};

}  // namespace platform
