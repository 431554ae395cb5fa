/*
 * Checks generated sound by measuring the samples themselves: pitch by counting waves, a clean
 * loop by the bend at the seam, and loudness by the peak of each channel.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tools/sounds/Effects.h"
#include "tools/sounds/Instruments.h"
#include "tools/sounds/Music.h"

namespace tools::sounds {
namespace {

TEST(Sounds, NotesAreInTune) {
  EXPECT_NEAR(Pitch("C4"), 261.63, 0.01);
  const Samples note = Harp(Pitch("A3"), 1);
  int cycles = 0;
  // Each step from zero or below to above zero starts one wave, so a second of A3 gives about 220.
  for (std::size_t i = 1; i < note.size(); ++i) cycles += note[i - 1] <= 0 && note[i] > 0;
  EXPECT_NEAR(cycles, 220, 1);
}

TEST(Sounds, TheMusicLastsOverAMinuteAndJoinsWithoutAClick) {
  const Track music = Music();
  for (const Samples& channel : music.Channels()) {
    ASSERT_GE(channel.size(), 60 * SampleRate);
    // A click is a sudden bend in the wave.
    const auto bend = [&](std::size_t at) {
      // The index wraps round, so the bend at the last sample takes in the first one, as it does
      // when the music loops.
      const auto sample = [&](std::size_t i) { return channel[i % channel.size()]; };
      return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
    };
    float sharpest = 0;
    // Stops before the last sample, so that the seam is not part of the measure it is held
    // against.
    for (std::size_t at = channel.size() - 1000; at < channel.size() - 1; ++at)
      sharpest = std::max(sharpest, bend(at));
    EXPECT_LT(bend(channel.size() - 1), 2 * sharpest);
    EXPECT_LT(bend(channel.size()), 2 * sharpest);
  }
}

TEST(Sounds, EveryEffectIsAudibleButSoftAndBeginsAndEndsInSilence) {
  for (const auto& [name, effect] : Effects()) {
    for (const Samples& channel : effect.Channels()) {
      EXPECT_GT(std::ranges::max(channel), 0.05f) << name;
      EXPECT_LT(std::ranges::max(channel), 0.5f) << name;
      EXPECT_NEAR(channel.front(), 0, 1e-4) << name;
      EXPECT_NEAR(channel.back(), 0, 1e-4) << name;
    }
  }
}

}  // namespace
}  // namespace tools::sounds
