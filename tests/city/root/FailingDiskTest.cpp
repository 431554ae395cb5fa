/*
 * Plays on while the disk is full or read-only and checks that progress continues in memory, that
 * the earlier saves stay byte for byte, and that the next save after recovery holds what happened
 * meanwhile. FailingDisk takes the place of the platform's file system for the middle of the test;
 * Saved reads files through SaveFile before and after.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/storage/FileUtils.h"
#include "core/storage/SaveFile.h"
#include "platform/FileSystem.h"
#include "support/GameTest.h"

namespace {

enum class Fault { Full, ReadOnly };

/// The real disk, which can still be read. A full one renames and removes too, but cuts every write short.
class FailingDisk final : public platform::FileSystem {
public:
  explicit FailingDisk(Fault fault) : fault(fault) {}

  bool Exists(const Path& path) override { return disk.Exists(path); }
  std::optional<std::string> Read(const Path& file) override { return disk.Read(file); }
  // On a full disk half of the bytes land before the error, so ten bytes leave a file of five. On
  // a read-only one Writable() throws first and nothing is touched.
  void Write(const Path& file, std::string_view bytes) override {
    Writable().Write(file, bytes.substr(0, bytes.size() / 2));
    throw platform::FileError("No space left");
  }
  void Sync(const Path& path) override { disk.Sync(path); }
  void Rename(const Path& from, const Path& to) override { Writable().Rename(from, to); }
  void Remove(const Path& file) override { Writable().Remove(file); }
  void CreateFolders(const Path& folder) override { Writable().CreateFolders(folder); }

private:
  // Calls that change the disk pass through here, so the read-only fault is decided in one place.
  // Sync does not.
  FileSystem& Writable() {
    if (fault == Fault::ReadOnly) throw platform::FileError("Read-only file system");
    return disk;
  }

  Fault fault;
  platform::DiskFileSystem disk;
};

class FailingDiskTest : public GameTest, public testing::WithParamInterface<Fault> {
protected:
  /// The bytes that the next launch would load.
  static std::string Saved(const std::filesystem::path& file) {
    std::string saved;
    // The view is copied inside the callback; if nothing can be loaded, the result stays empty.
    SaveFile(file).Load("bytes", [&](std::string_view bytes) { saved = bytes; });
    return saved;
  }
};

TEST_P(FailingDiskTest, PlayGoesOnAndTheEarlierSavesStayUntilTheDiskRecovers) {
  Boot();
  Light("A1");
  Away(1);
  const std::filesystem::path cityFile = Cities::Current().DataStorage().Path();
  const std::filesystem::path playerFile = FileUtils::GetDocumentPath("settings.dat");
  const std::string city = Saved(cityFile);
  const std::string player = Saved(playerFile);
  // Two empty strings would make the comparisons after the recovery pass without proving anything.
  ASSERT_FALSE(city.empty() || player.empty());

  auto healthyDisk = std::exchange(platform.files, std::make_unique<FailingDisk>(GetParam()));
  Pellum::Settings::SetDiamond(1234);
  EXPECT_TRUE(Light("A2").Data().Lit());
  Away(1);
  EXPECT_TRUE(TheCity().Prestige());
  Reload();
  // The prestige could not be saved, yet the reloaded city is unlit, so the reload relies on what
  // is in memory and not on the old file.
  EXPECT_FALSE(BuildingNamed("A2").Data().Lit());
  EXPECT_TRUE(Light("A1").Data().Lit());
  Away(1);
  Run(10);
  EXPECT_TRUE(BuildingNamed("A1").DataWrapper().Collectable());
  EXPECT_GT(Logged("Could not save"), 0);

  platform.files = std::move(healthyDisk);
  // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure message.
  EXPECT_TRUE(Saved(cityFile) == city);
  EXPECT_TRUE(Saved(playerFile) == player);

  // The first save on the working disk must carry the prestige made while saving failed. A fresh
  // storage reads it back from the file, so memory cannot answer for it.
  Away(1);
  EXPECT_EQ(CityDataStorage::CreateBinaryStorage(cityFile.filename())->PrestigeCount(), 1);
  EXPECT_FALSE(Saved(playerFile) == player);
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDiskTest, testing::Values(Fault::Full, Fault::ReadOnly),
                         [](const auto& fault) { return fault.param == Fault::Full ? "Full" : "ReadOnly"; });

}  // namespace
