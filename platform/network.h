#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/picture.h"

namespace platform {

/// A request lasts while its handle is held; dropping the handle cancels it.
using Request = std::shared_ptr<void>;

/// Nothing here waits. Each request answers once, later, between two frames.
class Network {
 public:
  using Form = std::map<std::string, std::string>;
  using TextReply = std::function<void(const std::optional<std::string>& text_unless_failed)>;
  using ImageReply = std::function<void(std::shared_ptr<const display::Bitmap> null_if_failed)>;

  virtual ~Network() = default;
  [[nodiscard]] virtual Request post(const std::string& url, const Form& form, TextReply reply) = 0;
  [[nodiscard]] virtual Request loadImage(const std::string& url, ImageReply reply) = 0;
};

}  // namespace platform
