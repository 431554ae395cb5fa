#pragma once

#include "core/sound/SoundManager.h"
#include "core/wiring/Selectors.h"
#include "engine/audio/AudioClip.h"

using AudioClipSelector = FieldSelector<SoundManager, engine::AudioClip>;

/// Lets a button or an animation play one of the sound manager's clips.
class SfxPlayer : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Play() const { SoundManager::Instance().PlaySfx(audioClip.Value()); }

private:
  AudioClipSelector audioClip;
};
