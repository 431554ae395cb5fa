#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/AudioDevice.h"

namespace engine {

/// Plays one clip of its own, and any number of one-shots over it. Disabling it stops them all.
class AudioSource : public Component {
public:
  static void Register(Registry& types);

  /// Plays `clip` from its beginning.
  void Play();
  void PlayOneShot(const AudioClip& effect);
  void Stop();
  bool IsPlaying() const;

  /// A muted source plays on unheard.
  bool Muted() const { return mute; }
  void SetMuted(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value);

  Handle<AudioClip> clip;
  bool loop = false;

private:
  using Voice = platform::AudioDevice::Voice;

  void OnDisable() override { Stop(); }
  float Loudness() const { return mute ? 0 : volume; }
  void ApplyLoudness();

  float volume = 1;
  bool mute = false;
  Voice voice = 0;
  std::vector<Voice> oneShots;
};

}  // namespace engine
