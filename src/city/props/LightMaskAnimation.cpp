/*
 * Raises a renderer's strength to 1 after a delay, starting when Animate is called.
 */
#include "city/props/LightMaskAnimation.h"

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

void LightMaskAnimation::Register(engine::Registry& types) {
  types.Class<LightMaskAnimation, engine::Component>("LightMaskAnimation")
      .Field("renderer", &LightMaskAnimation::renderer)
      .Field("initialValue", &LightMaskAnimation::initialValue)
      .Field("delay", &LightMaskAnimation::delay)
      .Field("animDuration", &LightMaskAnimation::animDuration)
      .Method("Animate", &LightMaskAnimation::Animate);
}

void LightMaskAnimation::Animate() {
  // The tween works through the getter and setter, so it reads and writes the renderer's own value
  // and no copy has to be kept in step.
  engine::Tween(this).Wait(delay).Change(*this, &LightMaskAnimation::Strength,
                                         &LightMaskAnimation::SetStrength, 1, animDuration);
}
