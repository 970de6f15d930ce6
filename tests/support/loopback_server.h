#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1. A path that it was told nothing about answers 404.
class LoopbackServer {
 public:
  /// A `secure` one speaks HTTPS, with a certificate that it signed itself.
  explicit LoopbackServer(bool secure = false);
  ~LoopbackServer();

  std::string url() const;
  void serve(const std::string& path, std::string body, int status = 200);
  void redirect(const std::string& path, std::string location);
  /// Takes requests for `path` and leaves them unanswered until it is served.
  void hang(const std::string& path);

  /// "POST /path?query body" for each request so far.
  std::vector<std::string> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A PNG file of one opaque colour, 0xRRGGBB.
std::string pngOf(int width, int height, std::uint32_t color);
