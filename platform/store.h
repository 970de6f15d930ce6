#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Keys and values that outlast the run.
class Store {
 public:
  virtual ~Store() = default;

  /// What the device really holds: a value shows only once a flush has written it.
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, const std::string& value) = 0;
  /// Writes all that was set, or else nothing; a refused change is dropped.
  virtual void flush() = 0;
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::unique_ptr<Store> open(const std::string& name) = 0;
};

}  // namespace platform
