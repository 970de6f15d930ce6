/*
 * Finds the data folder from the running program's own path, and the save folder from the
 * environment; neither folder is created here.
 */
#include "desktop/folders.h"

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

fs::path dataFolder() {
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = beside / "data";
  return fs::is_directory(built) ? built : beside.parent_path() / "share/quill-haven";
}

fs::path saveFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG specification asks.
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "quill-haven";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/quill-haven";
}

}  // namespace desktop
