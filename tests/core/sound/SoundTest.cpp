/*
 * Checks the music's state on its audio source and counts log lines to see that a second manager
 * is reported and that vibrations are throttled.
 */
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Vibrator.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

using SoundTest = EngineTest;

TEST_F(SoundTest, MusicThatIsSwitchedOffIsMutedNotStoppedAndTheFirstManagerStaysInCharge) {
  const std::string manager = "{SoundManager: {music: self, background: sounds/background}, AudioSource: {}}";
  Pellum::Settings::SetMusicEnabled(false);
  const auto& music = *Spawn(manager).Get<engine::AudioSource>();
  Spawn(manager);
  Step();
  // The clip is loaded and set to loop even while muted, so switching music on only has to unmute
  // it.
  EXPECT_TRUE(music.Muted() && music.loop && music.clip);
  EXPECT_EQ(Logged("SoundManager should be singleton"), 1);

  Pellum::Settings::SetMusicEnabled(true);
  SoundManager::Instance().ToggleOnOff();
  EXPECT_FALSE(music.Muted());
}

TEST_F(SoundTest, AThrottledVibrationWaitsHalfASecond) {
  // The calls come at 0, 0.3 and 0.6 seconds; only the second falls within half a second of an
  // accepted one.
  for (int call = 0; call < 3; ++call) {
    Vibrator::PaintCube();
    Run(0.3);
  }
  EXPECT_EQ(Logged("ibrat"), 2);
}

}  // namespace
