/*
 * Checks that replacing a file survives a power cut, that damaged files are kept apart, that
 * failures are thrown and that a folder lock excludes a second user.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "support/FaultyFileSystem.h"

namespace platform {
namespace {

using support::FaultyFileSystem;

TEST(FileSystem, APowerCutAtAnyMomentOfAReplacementLeavesTheOldFileOrTheNew) {
  for (const auto names : {FaultyFileSystem::Names::Lost, FaultyFileSystem::Names::Kept}) {
    bool replaced = false;
    // Each round cuts the power one operation later, until Replace gets through before the cut, so
    // the number of operations need not be known.
    for (int moment = 0; !replaced; ++moment) {
      FaultyFileSystem disk;
      disk.Plant("/data/save", "old");
      disk.CutPowerAfter(moment);
      try {
        disk.Replace("/data/save", "brand new");
        replaced = true;
      } catch (const FileError&) {
        ASSERT_TRUE(disk.Struck());
      }
      disk.Reboot(names);
      const auto survivor = disk.Read("/data/save");
      // Once Replace has returned, only the new text will do; after an error either whole text is
      // allowed, but no mixture or absence.
      EXPECT_TRUE(survivor == "brand new" || (!replaced && survivor == "old")) << "at operation " << moment;
    }
  }
}

TEST(FileSystem, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  const TemporaryFolder folder;
  DiskFileSystem disk;
  const auto file = folder.Path() / "save";
  disk.Replace(file, "first");
  const auto first = disk.KeepAside(file);
  disk.Replace(file, std::string(100'000, '\0'));
  const auto second = disk.KeepAside(file);

  EXPECT_EQ(disk.Read(first), "first");
  EXPECT_EQ(disk.Read(second), std::string(100'000, '\0'));
  EXPECT_EQ(disk.Read(file), std::nullopt);
}

TEST(FileSystem, AFullDiskAndAnUnreadableFileAreErrors) {
  DiskFileSystem disk;
  // Linux's /dev/full refuses writes for lack of space; four bytes may sit in a buffer, so the
  // error can surface as late as the flush.
  EXPECT_THROW(disk.Write("/dev/full", "gold"), FileError);
  EXPECT_THROW(disk.Read("/"), FileError);
}

TEST(FolderLock, AFolderHasOneUserAtATime) {
  const TemporaryFolder parent;
  const auto folder = parent.Path() / "new" / "data";
  {
    const FolderLock first(folder);
    // A second lock must fail within the same process too.
    EXPECT_THROW(FolderLock{folder}, FileError);
  }
  EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
}  // namespace platform
