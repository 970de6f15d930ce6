#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/store.h"

namespace desktop {

/// The calls by which a write reaches the disk. Tests make them fail.
struct DiskCalls {
  std::function<ssize_t(int, const void*, size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// A store in one text file of "key=value" lines, which is only ever replaced whole.
class FileStore final : public platform::Store {
 public:
  explicit FileStore(std::filesystem::path file, DiskCalls disk = {});

  std::optional<std::string> get(const std::string& key) const override;
  void set(const std::string& key, const std::string& value) override { pending_[key] = value; }
  void flush() override;

 private:
  using Values = std::map<std::string, std::string>;

  /// False when the file is damaged and still in the way.
  bool read();
  bool setAside() const;
  void replaceFile(const std::string& text) const;

  std::filesystem::path file_;
  DiskCalls disk_;
  Values held_, pending_;
};

class FileStorage final : public platform::Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::unique_ptr<platform::Store> open(const std::string& name) override {
    return std::make_unique<FileStore>(folder_ / (name + ".save"));
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace desktop
