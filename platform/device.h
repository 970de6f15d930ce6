#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/web_view.h"
#include "platform/xml.h"

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t millisecondsSinceEpoch() const = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual std::string id() const = 0;
  /// How much of the package can be read by now, from 0 to 100.
  virtual int loadedPercent() const = 0;
  /// The two notices alternate, beginning with `deactivated`.
  virtual void listen(std::function<void()> deactivated, std::function<void()> activated) = 0;
  virtual void exit() = 0;
};

/// All that the game needs of a device, beside a stage. A port implements these and nothing else.
struct Device {
  Application& application;
  Audio& audio;
  Storage& storage;
  Network& network;
  XmlReader& xml;
  WebView& web_view;
  Browser& browser;
  Adverts& adverts;
  Clock& clock;
};

}  // namespace platform
