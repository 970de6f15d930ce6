/*
 * Checks that a saved file holds either its old content or its new one, whichever disk call fails,
 * and that unreadable files are set aside. The tests swap single members of DiskCalls for fakes
 * that record, shorten or refuse a call, and then compare what the store reads back with what is
 * on disk.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "desktop/file_store.h"
#include "tools/headless_game.h"

namespace {

namespace fs = std::filesystem;
using desktop::DiskCalls;
using desktop::FileStore;
using testing::ElementsAre;

struct Store : testing::Test {
  // A file that cannot be opened reads as an empty string.
  static std::string textOf(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The file and its folder are synced through the same call, so the descriptor's type tells the
  // two steps apart.
  static bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
  }

  /// Saves room=2, and tells what the same store then reads back.
  std::string save(DiskCalls disk = {}) {
    FileStore store(file, std::move(disk));
    store.set("room", "2");
    store.flush();
    return store.get("room").value_or("nothing");
  }

  tools::TemporaryFolder folder;
  fs::path file = folder.path() / "game.save";
};

TEST_F(Store, AFlushWritesSyncsRenamesAndSyncsTheFolder) {
  std::ofstream(file) << "mute=true\nroom=1\n";
  std::vector<std::string> steps;
  DiskCalls disk;
  // One byte per call makes every write a short one, so the store has to go on until all 17 bytes
  // are out.
  disk.write = [](int out, const void* bytes, size_t) { return ::write(out, bytes, 1); };
  disk.sync = [&](int out) {
    steps.push_back(isFolder(out) ? "sync folder" : "sync file");
    return 0;
  };
  disk.rename = [&](const char* from, const char* to) {
    // Reading the source at this moment shows that the new content is complete before it takes the
    // old file's place.
    steps.push_back("rename " + textOf(from));
    return ::rename(from, to);
  };
  EXPECT_EQ(save(disk), "2");
  EXPECT_THAT(steps, ElementsAre("sync file", "rename mute=true\nroom=2\n", "sync folder"));
}

TEST_F(Store, AFailureAtAnyStepLeavesTheOldContentOrTheNew) {
  struct Case {
    const char* step;
    DiskCalls disk;
    std::string room;
  };
  // Runs out of space partway: of the seven bytes of "room=2\n" the first call writes four, and
  // the call for the remaining three fails.
  const auto half = [](int out, const void* bytes, size_t count) -> ssize_t {
    errno = ENOSPC;
    return count > 3 ? ::write(out, bytes, count - 3) : -1;
  };
  // The first three failures come before the new file is in place, so room stays 1. The folder is
  // synced after the rename, when 2 is already there.
  const Case kCases[] = {
      {"write", {.write = half}, "1"},
      {"sync file", {.sync = [](int) { return -1; }}, "1"},
      {"rename", {.rename = [](const char*, const char*) { return -1; }}, "1"},
      {"sync folder", {.sync = [](int out) { return isFolder(out) ? -1 : 0; }}, "2"},
  };
  for (const auto& [step, disk, room] : kCases) {
    SCOPED_TRACE(step);
    std::ofstream(file) << "room=1\n";
    EXPECT_EQ(save(disk), room);
    EXPECT_EQ(textOf(file), "room=" + room + '\n');
    // The save file must be the only entry, with no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
}

TEST_F(Store, MakesItsFolderAndShowsWhenItCannot) {
  file = folder.path() / "new/deep/game.save";
  EXPECT_EQ(save(), "2");
  // The path now runs through game.save, which is a regular file, so the folder cannot be made.
  file /= "under-a-file.save";
  EXPECT_EQ(save(), "nothing");
}

TEST_F(Store, ADamagedFileReadsAsEmptyAndIsKept) {
  // All three rounds damage the same path, so the copies need endings of their own to survive one
  // another. The last text gives its length, 9, because it holds zero bytes.
  const std::pair<std::string, const char*> kCases[] = {{"room=7\nmute=tr", ".damaged"},
                                                        {"rubbish\n", ".damaged-2"},
                                                        {{"room=7\0\0\n", 9}, ".damaged-3"}};
  for (const auto& [damage, ending] : kCases) {
    std::ofstream(file) << damage;
    EXPECT_EQ(FileStore(file).get("room"), std::nullopt);
    EXPECT_EQ(save(), "2");
  }
  for (const auto& [damage, ending] : kCases) EXPECT_EQ(textOf(file.string() + ending), damage);
}

TEST_F(Store, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
  std::ofstream(file) << "rubbish";
  // Moving the damaged file aside fails while replacing it would succeed, so unchanged content
  // shows that the store held back by itself.
  const auto onlyReplace = [&](const char* from, const char* to) {
    return to == file ? ::rename(from, to) : -1;
  };
  EXPECT_EQ(save({.rename = onlyReplace}), "nothing");
  EXPECT_EQ(textOf(file), "rubbish");
}

}  // namespace
