/*
 * Plays sounds through the platform's audio device and remembers the voices it gets back, one for
 * the clip and a list for one-shots. Loudness is handed over when a voice starts, so later changes
 * to it must be pushed to the voices already running.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/reflection/Registry.h"
#include "platform/Platform.h"

namespace engine {
namespace {

platform::AudioDevice& Device() { return *platform::Current().audio; }

}  // namespace

void AudioSource::Register(Registry& types) {
  types.Class<AudioSource, Component>("engine.AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Property("Muted", &AudioSource::Muted, &AudioSource::SetMuted)
      .Property("IsPlaying", &AudioSource::IsPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // The voice returns to 0 before the checks, so a source that may not play keeps no old voice.
  Device().Stop(std::exchange(voice, 0));
  if (clip && IsActiveAndEnabled()) voice = Device().Play(clip->file, Loudness(), loop);
}

void AudioSource::PlayOneShot(const AudioClip& effect) {
  // Finished one-shots are dropped here, which keeps the list from growing with each effect
  // played.
  std::erase_if(oneShots, [](Voice shot) { return !Device().IsPlaying(shot); });
  if (IsActiveAndEnabled()) oneShots.push_back(Device().Play(effect.file, Loudness(), false));
}

void AudioSource::Stop() {
  Device().Stop(std::exchange(voice, 0));
  for (const Voice shot : std::exchange(oneShots, {})) Device().Stop(shot);
}

bool AudioSource::IsPlaying() const { return Device().IsPlaying(voice); }

void AudioSource::SetMuted(bool value) {
  mute = value;
  ApplyLoudness();
}

void AudioSource::SetVolume(float value) {
  volume = value;
  ApplyLoudness();
}

void AudioSource::ApplyLoudness() {
  Device().SetVolume(voice, Loudness());
  for (const Voice shot : oneShots) Device().SetVolume(shot, Loudness());
}

}  // namespace engine
