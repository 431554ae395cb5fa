/*
 * Logs more than a capped file may hold and checks that the newest line survives.
 */
#include "platform/LogFile.h"

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace platform {
namespace {

TEST(LogFile, KeepsTheLatestLinesWithinItsCap) {
  const TemporaryFolder folder;
  const LogFile file(folder.Path() / "game.log", 1000);
  // At least 5,390 bytes in all; the braces must be kept as text, not read as a format.
  for (int line = 0; line < 500; ++line) log::Info("{line} " + std::to_string(line));

  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) bytes += entry.file_size();
  // Room for the 1000-byte file and as much again beside it.
  EXPECT_LE(bytes, 2000);
  EXPECT_THAT(DiskFileSystem().Read(folder.Path() / "game.log").value(), testing::EndsWith("{line} 499\n"));
}

}  // namespace
}  // namespace platform
