/*
 * Checks which voices an AudioSource starts, mutes and stops by giving it a device that only keeps
 * books, and then plays the real sound files through the real mixer. Ear's map holds one entry for
 * each voice still playing, so its keys show what runs and its values how loud.
 */
#include "engine/audio/AudioSource.h"

#include <cstdlib>
#include <map>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every sound lasts until it is stopped.
struct Ear : platform::AudioDevice {
  Voice Play(const std::filesystem::path&, float volume, bool) override {
    // Numbering starts at 1, as 0 stands for no voice.
    volumes[++last] = volume;
    return last;
  }
  void SetVolume(Voice voice, float volume) override {
    // Without the check, the index operator would add a stopped voice to the map again, and
    // IsPlaying would report it.
    if (IsPlaying(voice)) volumes[voice] = volume;
  }
  void Stop(Voice voice) override { volumes.erase(voice); }
  bool IsPlaying(Voice voice) const override { return volumes.contains(voice); }
  void SetPaused(bool) override {}

  std::map<Voice, float> volumes;
  Voice last = 0;
};

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, MutingSilencesWithoutStoppingAndDestructionStopsEverything) {
  // The device must be in place before the source plays anything.
  platform.audio = std::make_unique<Ear>();
  const auto& volumes = static_cast<Ear&>(*platform.audio).volumes;
  auto& source = *Spawn("AudioSource: {clip: background, volume: 0.5}").Get<AudioSource>();
  source.Play();
  source.Play();
  source.PlayOneShot(Assets::Load<AudioClip>("collect_coin"));
  source.SetMuted(true);
  // Voice 1 is missing because the second Play replaced the first; the one-shot got voice 3 beside
  // it. Muted voices stay in the map at volume 0.
  EXPECT_THAT(volumes, ElementsAre(std::pair(2, 0.0f), std::pair(3, 0.0f)));
  source.SetMuted(false);
  EXPECT_THAT(volumes, ElementsAre(std::pair(2, 0.5f), std::pair(3, 0.5f)));

  source.Owner().Destroy();
  Step();
  EXPECT_THAT(volumes, IsEmpty());
}

TEST_F(AudioSourceTest, TheMixerPlaysEveryGeneratedSound) {
  // Has to be set before the device opens; SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = platform::AudioDevice::Open();
  const auto names = Assets::List("sounds", ".wav");
  // With an empty list the loop below would pass without checking a single sound.
  ASSERT_THAT(names, testing::Not(IsEmpty()));
  for (const std::string& name : names) {
    const auto voice = speakers->Play(Assets::Load<AudioClip>(name).file, 1, true);
    EXPECT_TRUE(speakers->IsPlaying(voice)) << name;
    speakers->Stop(voice);
    EXPECT_FALSE(speakers->IsPlaying(voice)) << name;
  }
  EXPECT_EQ(speakers->Play("missing.wav", 1, false), 0);
}

}  // namespace
}  // namespace engine
