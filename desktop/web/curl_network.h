#pragma once

#include <list>

#include "platform/network.h"

namespace desktop {

/// HTTP and HTTPS through libcurl, a little between every two frames.
class CurlNetwork final : public platform::Network {
 public:
  static constexpr size_t kLargestReply = 2 * 1024 * 1024;

  struct Reply {
    std::string url;  ///< Where the redirects ended.
    std::string body;
    std::shared_ptr<const display::Bitmap> image;
  };
  /// Takes none when the request failed.
  using Receiver = std::function<void(const std::optional<Reply>&)>;

  CurlNetwork();
  ~CurlNetwork() override;

  [[nodiscard]] platform::Request get(const std::string& url, Receiver receiver);
  platform::Request post(const std::string& url, const Form& form, TextReply reply) override;
  platform::Request loadImage(const std::string& url, ImageReply reply) override;

  /// Moves every request on as far as it goes without waiting, and answers those that are done.
  void poll();

 private:
  class Transfer;
  struct Multi;

  platform::Request start(const std::string& url, const Form* form, bool image, Receiver receiver);

  std::unique_ptr<Multi> multi_;  // made at the first request: by default there is none
  std::list<Transfer> transfers_;
};

/// `reference` as a whole address, when it stands on the page at `base`.
std::string resolveAddress(const std::string& base, const std::string& reference);

}  // namespace desktop
