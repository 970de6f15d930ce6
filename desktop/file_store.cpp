/*
 * Keeps a small set of text values in one file of "key=value" lines. Construction reads the file
 * into `held_`, which answers `get`; `flush` reads it again, merges the pending values over it and
 * replaces the file as a whole. A file that cannot be parsed is renamed rather than overwritten.
 * No failure is reported to the caller.
 */
#include "desktop/file_store.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 * 1024;

// Owns an open file and closes it when it goes out of scope. Copying is ruled out because two
// owners would close the same number twice. A negative number stands for a failed open.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (valid()) ::close(number_);
  }

  bool valid() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

bool isPrintable(const std::string& text) {
  // Taken as unsigned, the bytes of UTF-8 letters are 128 or more and pass; as signed chars they
  // could be negative and count as control characters.
  return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' '; });
}

std::optional<std::map<std::string, std::string>> parse(const fs::path& file) {
  std::error_code error;
  // On an error `file_size` returns the largest possible number, so both halves of the test lead
  // to the same refusal.
  if (fs::file_size(file, error) > kLargestFile || error) return std::nullopt;
  std::ifstream text(file);
  if (!text) return std::nullopt;

  std::map<std::string, std::string> values;
  for (std::string line; std::getline(text, line);) {
    const size_t equals = line.find('=');
    // `getline` reaches the end of the file only when the last line lacks its newline, a sign that
    // the file is incomplete.
    const bool cut_short = text.eof();  // we end every line
    if (equals == 0 || equals == std::string::npos || cut_short || !isPrintable(line)) {
      return std::nullopt;
    }
    // Only the first "=" separates, so "a=b=c" gives "a" the value "b=c". Of equal keys the last
    // one counts.
    values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// A write may take only part of the text, so the rest is offered again. An interrupted call is
// repeated, while a result of 0 counts as failure, or the loop might never end.
bool writeAll(const DiskCalls& disk, int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = disk.write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

FileStore::FileStore(fs::path file, DiskCalls disk)
    : file_(std::move(file)), disk_(std::move(disk)) {
  read();
}

std::optional<std::string> FileStore::get(const std::string& key) const {
  const auto found = held_.find(key);
  if (found == held_.end()) return std::nullopt;
  return found->second;
}

void FileStore::flush() {
  Values values = std::exchange(pending_, {});
  if (!read()) return;
  // `insert` skips keys that are present already, so pending values win over those in the file.
  values.insert(held_.begin(), held_.end());  // keeps the new values

  std::string text;
  for (const auto& [key, value] : values) {
    // A single such entry would make `parse` refuse the whole file next time, so nothing is
    // written at all.
    if (!isPrintable(key + value) || key.empty() || key.find('=') != std::string::npos) return;
    text.append(key).append("=").append(value).append("\n");
  }
  replaceFile(text);
  // Brings `held_` in line with what is on disk, whether or not the replacement succeeded.
  read();
}

// Returns whether the path is free to be written: true for a missing or readable file, or a
// damaged one moved away. False keeps `flush` from replacing a file that could not be set aside.
bool FileStore::read() {
  held_.clear();
  std::error_code error;
  if (!fs::exists(file_, error)) return true;
  const std::optional<Values> values = parse(file_);
  if (!values) return setAside();
  held_ = *values;
  return true;
}

bool FileStore::setAside() const {
  std::error_code error;
  if (!fs::is_regular_file(file_, error)) return false;
  fs::path aside = file_.string() + ".damaged";
  // A rename replaces an existing target, so a free name is sought first to keep earlier damaged
  // files.
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = file_.string() + ".damaged-" + std::to_string(number);
  }
  return disk_.rename(file_.c_str(), aside.c_str()) == 0;
}

// The text goes to a temporary file in the same folder, is synced, and only then takes the real
// name. Since a rename within one file system is atomic, readers find either the old content or
// the new, and a failed step leaves the old file in place.
void FileStore::replaceFile(const std::string& text) const {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  std::string temporary = file_.string() + ".XXXXXX";
  // `mkostemp` replaces the X's in the string itself, so from here on `temporary` holds the real
  // name.
  const Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!out.valid()) return;

  if (!writeAll(disk_, out.number(), text) || disk_.sync(out.number()) != 0 ||
      disk_.rename(temporary.c_str(), file_.c_str()) != 0) {
    fs::remove(temporary, error);
    return;
  }
  // Without this a power cut could bring the old file back.
  const Descriptor folder(::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) disk_.sync(folder.number());
}

}  // namespace desktop
