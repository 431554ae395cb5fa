/*
 * Registers the component with its clip selector and Play under names for reflection.
 */
#include "core/sound/SfxPlayer.h"

#include "engine/reflection/Registry.h"

void SfxPlayer::Register(engine::Registry& types) {
  types.Class<SfxPlayer, engine::Component>("SfxPlayer")
      .Field("audioClip", &SfxPlayer::audioClip)
      .Method("Play", &SfxPlayer::Play);
}
