/*
 * Lists an effect's settings for reflection, along with the sprite and burst types that they use.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/reflection/Registry.h"

namespace engine {

void ParticleEffect::Register(Registry& types) {
  // The names must keep the order of the enum, because they are numbered from 0: Glow is 0 and
  // Confetti is 4.
  types.Enum<Sprite>("engine.ParticleEffect.Sprite", {"Glow", "Disc", "Star", "Ring", "Confetti"});
  types.Class<Burst>("engine.ParticleEffect.Burst").Field("time", &Burst::time).Field("count", &Burst::count);
  // A setting added to the struct must be listed here too, or data cannot set it and cloning does
  // not copy it. ParticleSystem names this class as a base instead of repeating the fields.
  types.Class<ParticleEffect>("engine.ParticleEffect")
      .Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("rate", &ParticleEffect::rate)
      .Field("bursts", &ParticleEffect::bursts)
      .Field("box", &ParticleEffect::box)
      .Field("scatter", &ParticleEffect::scatter)
      .Field("spread", &ParticleEffect::spread)
      .Field("lifetime", &ParticleEffect::lifetime)
      .Field("speed", &ParticleEffect::speed)
      .Field("velocity", &ParticleEffect::velocity)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("drag", &ParticleEffect::drag)
      .Field("spin", &ParticleEffect::spin)
      .Field("sprite", &ParticleEffect::sprite)
      .Field("flat", &ParticleEffect::flat)
      .Field("size", &ParticleEffect::size)
      .Field("colors", &ParticleEffect::colors)
      .Field("additive", &ParticleEffect::additive)
      .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
      .Field("alphaOverLife", &ParticleEffect::alphaOverLife);
}

}  // namespace engine
