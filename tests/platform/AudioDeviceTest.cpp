/*
 * Plays two generated silent loops through one device and checks that stopping or replaying one
 * leaves the other running.
 */
#include "platform/AudioDevice.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Folders.h"

namespace platform {
namespace {

/// Silence in 16-bit stereo at 44.1 kHz.
void WriteWave(const std::filesystem::path& file, std::uint32_t seconds) {
  // 44100 frames of two 2-byte samples make 176,400 bytes a second.
  const std::uint32_t bytes = seconds * 44100 * 4;
  std::ofstream out(file, std::ios::binary);
  const auto word = [&](std::uint32_t value, int size) {
    out.write(reinterpret_cast<const char*>(&value), size);
  };
  out << "RIFF";
  // The RIFF size leaves out the file's first 8 bytes: 44 of header less 8 is 36.
  word(36 + bytes, 4);
  out << "WAVEfmt ";
  word(16, 4), word(1, 2), word(2, 2), word(44100, 4), word(44100 * 4, 4), word(4, 2), word(16, 2);
  out << "data";
  word(bytes, 4);
  out << std::string(bytes, '\0');
}

TEST(AudioDevice, TwoLongLoopsPlayTogetherAndEachStopsAlone) {
  // SDL reads this when audio starts, so it must be set before Open; the dummy driver needs no
  // sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TemporaryFolder folder;
  const auto music = folder.Path() / "music.wav";
  const auto rain = folder.Path() / "rain.wav";
  WriteWave(music, 10);  // Long enough to be read as it plays.
  WriteWave(rain, 10);
  const auto speakers = AudioDevice::Open();

  const AudioDevice::Voice first = speakers->Play(music, 0.5f, true);
  const AudioDevice::Voice second = speakers->Play(rain, 0.5f, true);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  speakers->SetPaused(true);
  speakers->SetPaused(false);
  // Pausing the device must not end its voices.
  EXPECT_TRUE(speakers->IsPlaying(first));
  EXPECT_TRUE(speakers->IsPlaying(second));

  speakers->Stop(first);
  EXPECT_FALSE(speakers->IsPlaying(first));
  EXPECT_TRUE(speakers->IsPlaying(second));
  const AudioDevice::Voice again = speakers->Play(music, 1, true);
  EXPECT_TRUE(speakers->IsPlaying(again));
  // Stopping an older voice must not touch the one begun after another was freed.
  speakers->Stop(second);
  EXPECT_FALSE(speakers->IsPlaying(second));
  EXPECT_TRUE(speakers->IsPlaying(again));
}

}  // namespace
}  // namespace platform
