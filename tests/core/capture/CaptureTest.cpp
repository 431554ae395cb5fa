/*
 * Checks the bytes of a written bitmap, the refusal to save without a captured picture, and three
 * storage self-tests logged as passed.
 */
#include <sstream>

#include "core/capture/BitmapEncoder.h"
#include "core/capture/ScreenCapture.h"
#include "support/EngineTest.h"

namespace {

using CaptureTest = EngineTest;
using namespace std::string_literals;

TEST_F(CaptureTest, ABitmapFileHasItsHeaderThenBlueGreenRed) {
  std::ostringstream file;
  BitmapEncoder::WriteBitmap(file, 2, 1, std::array<std::uint8_t, 6>{255, 0, 0, 0, 0, 255});
  // The 0x3e near the front is the file size, 62: a 54-byte header (0x36) and two pixels of four
  // bytes.
  EXPECT_EQ(file.str().substr(0, 30), "BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0\0\0\1\0\0\0\1\0\x20\0"s);
  EXPECT_EQ(file.str().substr(54), "\0\0\xff\xff\xff\0\0\xff"s);
}

TEST_F(CaptureTest, NothingIsSavedBeforeACapture) {
  std::filesystem::path path;
  EXPECT_FALSE(ScreenCapture::Save("shot.png", path));
  EXPECT_EQ(path.filename(), "shot.png");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CaptureTest, TheStorageSelfTestPassesInEveryFormat) {
  Spawn("JsonStorageTest: {}");
  Step();
  EXPECT_EQ(Logged(": passed"), 3);
}

}  // namespace
